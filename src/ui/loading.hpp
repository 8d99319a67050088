#pragma once
// A busy label: writes "LOADING", "LOADING.", "LOADING..", "LOADING..." into the text widget of its
// object, one step every 0.25 s of game time, round and round.
#include "platform/core/component.hpp"

namespace engine {
class Routine;
}

namespace marblix {

class Loading : public engine::Component {
public:
    int count = 0;  // step of the dot cycle

    void Start() override;

private:
    engine::Routine Cycle();
};

}  // namespace marblix
