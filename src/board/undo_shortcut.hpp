#pragma once
// The keyboard's way to ask for an undo (U, Ctrl+Z, pad Y), until the play screen has its Undo button.
#include "platform/core/component.hpp"

namespace marblix {

class UndoShortcut : public engine::Component {
public:
    void Update() override;
};

}  // namespace marblix
