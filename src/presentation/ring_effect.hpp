#pragma once
// A particle effect with a lifetime like Effect's, whose particles keep their own size.
#include "platform/core/component.hpp"

namespace marblix {

class RingEffect : public engine::Component {
public:
    float destroyTime = 1;  // lifetime in steps of 0.01
    float time = 0;

    void Start() override;
};

}  // namespace marblix
