#pragma once
// A frame routine can wait for a tween: `co_await WaitForTween(ref)` resumes in the frame the tween
// completes, or is killed, or its target dies, so a routine never waits on a tween that is gone.
#include "platform/core/routine.hpp"
#include "platform/tween/tween.hpp"

namespace engine {

inline WaitUntil WaitForTween(TweenRef tween_) {
    return WaitUntil([tween_] { return !tween_.IsActive(); });
}

}  // namespace engine
