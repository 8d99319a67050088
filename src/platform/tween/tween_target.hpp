#pragma once
// Who a tween animates, as far as the tween library cares: an identity to kill by, and whether it lives.
#include "platform/core/handle.hpp"

namespace engine {

struct TweenTarget {
    // Matched by KillTarget / IsTweeningTarget; usually the animated object's address. Never read.
    const void* key = nullptr;
    // The target's life token. Once it reads dead, the tween is dropped without touching the target
    // and without any callback. Empty: the tween does not watch a target's life.
    LifeRef life;

    bool Alive() const { return !life || life->alive; }
};

}  // namespace engine
