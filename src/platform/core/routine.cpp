/*
 * Connects coroutine suspension to the RootState that a whole chain of nested routines shares.
 * Each wait records its kind and the suspended frame there, and the scheduler later resumes that
 * leaf. Awaiting a child moves the leaf down to it, and its end moves the leaf back up to the
 * parent.
 */
#include "platform/core/routine.hpp"

#include <exception>
#include <string>

#include "platform/core/time.hpp"
#include "platform/sys/log.hpp"

namespace engine {

co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    co::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.root) {
        // After an error the parent is not resumed: the whole chain stays suspended, with the root
        // already marked Done, and control returns to whoever resumed it.
        if (p.continuation && !p.root->failed) {
            p.root->leaf = p.continuation;
            return p.continuation;
        }
        if (!p.continuation) p.root->kind = WaitKind::Done;
    }
    return co::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    Log::Error("Routine ---> stopped by an error: " + what);
    if (root) {
        root->failed = true;
        root->kind = WaitKind::Done;
    }
}

// Returning the child's handle starts it at once in place of the parent. The root must be passed
// down first, because the child's own waits are recorded through it.
co::coroutine_handle<> Routine::await_suspend(co::coroutine_handle<promise_type> parent) noexcept {
    auto& child = h_.promise();
    child.root = parent.promise().root;
    child.continuation = parent;
    if (child.root) child.root->leaf = h_;
    return h_;
}

namespace {
RootState* RootOf(Routine::Handle h) { return h.promise().root; }
void Arm(Routine::Handle h, WaitKind kind) {
    if (auto* r = RootOf(h)) {
        r->kind = kind;
        r->leaf = h;
        // RunPass needs a later frame than this one, so a wait armed in frame 10 can end in frame
        // 11 at the earliest, even with 0 seconds.
        r->armedFrame = Time::frameCount();
    }
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Arm(h, WaitKind::Seconds);
    // Stored as an absolute time: waiting 2 s from 12.5 is due once game time reaches 14.5.
    if (auto* r = RootOf(h)) r->until = Time::timeAsDouble() + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Arm(h, WaitKind::RealSeconds);
    if (auto* r = RootOf(h)) r->until = Time::unscaledTimeAsDouble() + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept { Arm(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { Arm(h, WaitKind::EndOfFrame); }
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    Arm(h, WaitKind::Until);
    if (auto* r = RootOf(h)) r->predicate = std::move(predicate);
}

}  // namespace engine
