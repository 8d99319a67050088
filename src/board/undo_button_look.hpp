#pragma once
// The undo button looks switched off while there is nothing it could take back or nothing to pay
// with; it still takes taps, which say why.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace marblix {

class GridManager;

class UndoButtonLook : public engine::Component {
public:
    static constexpr float kDimmedAlpha = 0.45f;

    engine::Handle<GridManager> grids;  // the scene's board, which the HUD's builder hands it

    void Update() override;
    bool dimmed() const { return _dimmed; }

private:
    void Apply(bool dimmed_);
    bool _dimmed = false;
};

}  // namespace marblix
