#pragma once
// Component on the root of every popup template; the popup counterpart of BaseDialog.
#include "ui/modal_view.hpp"
#include "ui/popup_index.hpp"
#include "ui/popup_params.hpp"

namespace marblix {

class BasePopup : public ModalView {
public:
    PopupIndex popupID = PopupIndex::None;

    // Receives the record given to Show (possibly none). Base: fits the popup to narrow screens.
    virtual void Initialize(PopupParamsPtr popupParams_);
    virtual void WalkIn() {}
    virtual void WalkOut() {}
    virtual float GetWalkOutTime() { return 0; }
    virtual float GetWalkOutEffectsTime() { return 0; }
    virtual float GetWalkInEffectsTime() { return 0; }

protected:
    void HideThroughManager() override;
};

}  // namespace marblix
