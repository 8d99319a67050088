#pragma once
// Fades, locks or hides from the pointer everything at and beneath its object (a dialog's fade).
#include "platform/core/component.hpp"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;             // multiplied into every graphic beneath
    bool interactable = true;    // off: buttons and toggles beneath ignore the pointer
    bool blocksRaycasts = true;  // off: the pointer passes through to what lies below
    bool ignoreParentGroups = false;
};

}  // namespace engine
