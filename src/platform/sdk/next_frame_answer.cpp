/*
 * Queues callbacks and runs them from a component's Update on a later frame than the one they were
 * asked in. AnswerNextFrame finds or creates the pump for its owner name, stamps the callback with
 * the current frame and adds it to that pump's list. The pump's object outlives scene loads.
 */
#include "platform/sdk/next_frame_answer.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

class AnswerPump : public Component {
public:
    struct Pending {
        long long askedFrame;
        std::function<void()> run;
    };
    std::vector<Pending> pending;

    void Update() override {
        const long long frame = Time::frameCount();
        // Due answers are moved out before any runs, because an answer may call AnswerNextFrame
        // and add to pending, which would invalidate the loop's iterator.
        std::vector<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            // Strictly earlier: an answer asked for in frame 10 waits if the pump updates later in
            // frame 10, and runs in 11.
            if (it->askedFrame < frame) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& p : due)
            if (p.run) p.run();
        if (!pending.empty()) FrameDemand::KeepAnimating();  // an answer is due next frame
    }
};

AnswerPump* Pump(const char* owner) {
    static std::map<std::string, Handle<AnswerPump>> pumps;
    // Creates an empty handle the first time an owner name is seen.
    Handle<AnswerPump>& handle = pumps[owner];
    if (AnswerPump* p = handle.Get()) return p;
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* obj = w->CreateObject(owner);
    w->DontDestroyOnLoad(obj);
    AnswerPump* p = obj->AddComponent<AnswerPump>();
    handle.Reset(p);
    return p;
}

}  // namespace

bool AnswerNextFrame(const char* owner, std::function<void()> answer) {
    AnswerPump* p = Pump(owner);
    if (!p) return false;
    p->pending.push_back({Time::frameCount(), std::move(answer)});
    FrameDemand::KeepAnimating();
    return true;
}

bool CanAnswer() { return World::Current() != nullptr; }

}  // namespace engine
