#pragma once
// Keeps the frame routines of every component and resumes them in the routine passes.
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
