#include "platform/net/http.hpp"

#include "platform/core/world.hpp"
#include "platform/net/texture_download.hpp"

namespace engine {

HttpClient& Http::Shared() {
    static HttpClient client;
    return client;
}

void Http::Install(World& world) {
    world.AddSystem(FrameStage::Input, [] {
        Shared().Poll();
        PollTextureDecodes();
    });
    // Transfers advance only when polled: while any is under way, keep coming back for it.
    world.AddSystem(FrameStage::AfterLateUpdate, [&world] {
        if (Shared().InFlight() > 0 || PendingTextureDecodes() > 0) world.demand().WakeAfter(0.02);
    });
}

}  // namespace engine
