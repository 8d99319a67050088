#pragma once
// The undo button looks switched off while there is nothing it could take back or nothing to pay
// with; it still takes taps, which say why.
#include "platform/core/component.hpp"

namespace marblix {

class UndoButtonLook : public engine::Component {
public:
    static constexpr float kDimmedAlpha = 0.45f;

    void Update() override;
    bool dimmed() const { return _dimmed; }

private:
    void Apply(bool dimmed_);
    bool _dimmed = false;
};

}  // namespace marblix
