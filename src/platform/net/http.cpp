#include "platform/net/http.hpp"

#include "platform/core/world.hpp"

namespace engine {

HttpClient& Http::Shared() {
    static HttpClient client;
    return client;
}

void Http::Install(World& world) {
    world.AddSystem(FrameStage::Input, [] { Shared().Poll(); });
}

}  // namespace engine
