#pragma once
// Destroys its object after `time` seconds of game time.
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace marblix {

class EffectDestruction : public engine::Component {
public:
    float time = 1.0f;  // set on the template; the hammer times its strike by it

    void Start() override;

private:
    engine::Routine Lifetime();
};

}  // namespace marblix
