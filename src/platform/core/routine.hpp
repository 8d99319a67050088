#pragma once
// Frame routines: C++20 coroutines that wait for frames, game seconds or conditions.
// A routine is started on a component and stops with it; nothing here uses threads.
#include <functional>
#include <utility>

#include "platform/core/coroutine_compat.hpp"

namespace engine {

enum class WaitKind { Running, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Done };

// One per top-level routine; nested routines share their root's.
struct RootState {
    WaitKind kind = WaitKind::Running;
    long long armedFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
    co::coroutine_handle<> leaf;  // innermost suspended frame, the one to resume
    bool failed = false;
};

class Routine {
public:
    struct promise_type {
        RootState* root = nullptr;
        co::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting another routine runs it now; the parent resumes when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Waits in scaled game time; even 0 s ends at the earliest on the next frame.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits in real time, unaffected by the time scale (for menus over a paused game).
struct WaitRealSeconds {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
