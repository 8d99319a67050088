/*
 * Owns the running routines as tasks and resumes each when its recorded wait is over. Start runs a
 * routine up to its first wait, and the passes then carry it on from wait to wait. Stopping only
 * sets a flag that the passes skip; the coroutine frames are freed later by Sweep. A task also
 * counts as finished once its owner is no longer alive.
 */
#include "platform/core/routine_scheduler.hpp"

#include <algorithm>

#include "platform/core/component.hpp"

namespace engine {

// Returns 0 when nothing was started; real ids begin at 1, so 0 matches no task in Stop.
long long RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid() || !owner || owner->IsDestroyed()) return 0;
    auto task = std::make_unique<Task>();
    task->routine = std::move(routine);
    task->owner = owner->Life();
    task->component = owner;
    task->id = nextId_++;
    task->routine.handle().promise().root = &task->root;
    task->root.leaf = task->routine.handle();
    // The routine may start others while it runs, which can reallocate the vector. The Task itself
    // lives on the heap, so this reference survives.
    Task& t = *task;
    tasks_.push_back(std::move(task));
    Resume(t);  // runs to its first wait now
    return t.id;
}

void RoutineScheduler::Resume(Task& t) {
    t.root.kind = WaitKind::Running;
    // Counts nested resumes, since a running routine can call Start; Sweep reads it to know
    // whether a frame is executing.
    ++depth_;
    t.root.leaf.resume();
    --depth_;
}

void RoutineScheduler::Stop(long long id) {
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = true;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& t : tasks_)
        if (t->component == owner) t->stopped = true;
}

void RoutineScheduler::StopWhere(bool (*pred)(const Component*)) {
    // The alive test comes before pred, so pred is not handed a component that has died.
    for (auto& t : tasks_)
        if (!t->stopped && t->owner->alive && pred(t->component)) t->stopped = true;
}

void RoutineScheduler::RunPass(long long frame, double gameTime, double realTime) {
    // The count is taken up front, so routines started during this pass are left for a later one.
    // Indexing is used because push_back would invalidate iterators.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        if (t.Finished()) continue;
        bool due = false;
        if (t.root.armedFrame < frame) {
            switch (t.root.kind) {
                case WaitKind::NextFrame: due = true; break;
                case WaitKind::Seconds: due = gameTime >= t.root.until; break;
                case WaitKind::RealSeconds: due = realTime >= t.root.until; break;
                case WaitKind::Until: due = !t.root.predicate || t.root.predicate(); break;
                default: break;
            }
        }
        // Checked again because the predicate just called may have stopped this task or destroyed
        // its owner.
        if (due && !t.Finished()) Resume(t);
    }
}

void RoutineScheduler::RunEndOfFramePass() {
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        // Unlike RunPass this ignores armedFrame, so a wait armed earlier in the same frame ends
        // in that frame.
        if (!t.Finished() && t.root.kind == WaitKind::EndOfFrame) Resume(t);
    }
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0) return;  // never destroy a frame while a routine runs
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->Finished(); }),
                 tasks_.end());
}

// Lists one entry per unfinished task, so a component running two routines appears twice.
const std::vector<Component*> RoutineScheduler::Owners() const {
    std::vector<Component*> out;
    for (const auto& t : tasks_)
        if (!t->Finished()) out.push_back(t->component);
    return out;
}

// When called from inside a routine, Sweep returns early and the flagged tasks stay until a later
// Sweep.
void RoutineScheduler::Clear() {
    for (auto& t : tasks_) t->stopped = true;
    Sweep();
}

}  // namespace engine
