#include "platform/sdk/games_service.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/settings.hpp"

namespace engine {

namespace {

std::optional<bool> signedInThisRun;  // set by a successful Authenticate

bool HasAccount() {
    const Settings& s = Settings::Shared();
    return !s.Get("games_service.user_id").empty() && !s.Get("games_service.user_name").empty();
}

// Hands completions out one frame after they were asked for.
class GamesServicePump : public Component {
public:
    struct Pending {
        long long askedFrame;
        std::function<void(bool)> onDone;
        bool ok;
    };
    std::vector<Pending> pending;

    void Update() override {
        const long long frame = Time::frameCount();
        std::vector<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->askedFrame < frame) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& p : due)
            if (p.onDone) p.onDone(p.ok);
        if (!pending.empty()) FrameDemand::KeepAnimating();  // a completion is due next frame
    }
};

GamesServicePump* Pump() {
    static Handle<GamesServicePump> handle;
    if (GamesServicePump* p = handle.Get()) return p;
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* obj = w->CreateObject("[GamesService]");
    w->DontDestroyOnLoad(obj);
    GamesServicePump* p = obj->AddComponent<GamesServicePump>();
    handle.Reset(p);
    return p;
}

}  // namespace

bool GamesService::IsAuthenticated() {
    if (!HasAccount()) return false;
    if (signedInThisRun) return *signedInThisRun;
    return Settings::Shared().GetBool("games_service.signed_in", true);
}

std::string GamesService::LocalUserId() { return HasAccount() ? Settings::Shared().Get("games_service.user_id") : ""; }

std::string GamesService::LocalUserName() {
    return HasAccount() ? Settings::Shared().Get("games_service.user_name") : "";
}

void GamesService::Authenticate(std::function<void(bool)> onDone) {
    const bool ok = HasAccount();
    if (ok) signedInThisRun = true;
    if (GamesServicePump* p = Pump()) {
        p->pending.push_back({Time::frameCount(), std::move(onDone), ok});
        FrameDemand::KeepAnimating();
    }
}

void GamesService::Reset() { signedInThisRun.reset(); }

}  // namespace engine
