#pragma once
// Component on the root of every dialog template. The manager sets dialogID and calls the
// operations below; dialog classes override what they need and call the base Initialize.
#include "ui/dialog_index.hpp"
#include "ui/dialog_params.hpp"
#include "ui/modal_view.hpp"

namespace marblix {

class BaseDialog : public ModalView {
public:
    DialogIndex dialogID = DialogIndex::None;

    // Receives the record given to Show (possibly none). Base: fits the dialog to narrow screens.
    virtual void Initialize(DialogParamsPtr dialogParams_);
    // The dialog became current.
    virtual void WalkIn() {}
    // The dialog starts to hide.
    virtual void WalkOut() {}
    // Seconds of game time the manager waits after WalkOut before destroying the dialog.
    virtual float GetWalkOutTime() { return 0; }
    virtual float GetWalkOutEffectsTime() { return 0; }
    virtual float GetWalkInEffectsTime() { return 0; }

protected:
    void HideThroughManager() override;
};

}  // namespace marblix
