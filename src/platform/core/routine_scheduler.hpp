#pragma once
// Keeps the frame routines of every component and resumes them in the routine passes.
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace engine {

class Component;
class GameObject;

class RoutineScheduler {
public:
    long long Start(Component* owner, Routine routine);
    void Stop(long long id);
    void StopAllOf(const Component* owner);
    void StopWhere(bool (*pred)(const Component*));

    // After Update: frame, seconds and condition waits. After render: end-of-frame waits.
    void RunPass(long long frame, double gameTime, double realTime);
    void RunEndOfFramePass();
    void Sweep();
    std::size_t Count() const { return tasks_.size(); }
    // Real seconds until some routine must resume: 0 for frame and condition waits; seconds waits
    // are converted by the callers' clocks (game time may stand still, giving infinity).
    template <class GameDue, class RealDue>
    double SecondsUntilDue(GameDue gameDue, RealDue realDue) const {
        double next = 1e300;
        for (const auto& t : tasks_) {
            if (t->Finished()) continue;
            switch (t->root.kind) {
                case WaitKind::Seconds: next = std::min(next, gameDue(t->root.until)); break;
                case WaitKind::RealSeconds: next = std::min(next, realDue(t->root.until)); break;
                case WaitKind::Running:
                case WaitKind::Done: break;
                default: return 0;
            }
        }
        return next >= 1e300 ? std::numeric_limits<double>::infinity() : next;
    }
    const std::vector<Component*> Owners() const;
    void Clear();

private:
    struct Task {
        RootState root;
        Routine routine;
        LifeRef owner;
        Component* component = nullptr;
        long long id = 0;
        bool stopped = false;
        bool Finished() const { return stopped || root.kind == WaitKind::Done || !owner->alive; }
    };
    void Resume(Task& t);
    std::vector<std::unique_ptr<Task>> tasks_;
    long long nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
