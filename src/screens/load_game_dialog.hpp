#pragma once
// Asks on the Home screen whether to resume the saved game of the chosen mode. Either answer sets
// GameManager.loadSavedGame and then, when the close animation ends, runs the caller's onLoad.
// Back answers neither: the dialog closes, nothing starts and the saved game stays.
#include "screens/back_key_target.hpp"
#include "ui/action.hpp"
#include "ui/base_dialog.hpp"

namespace marblix {

class LoadGameDialog : public BaseDialog, public BackKeyTarget {
public:
    void Initialize(DialogParamsPtr dialogParams_) override;
    void OnOkBtnClick();
    void OnCancelBtnClick();
    void Hide() override;
    void OnBackKey() override;

private:
    Action<> _onLoad;
    Action<> _onDismiss;
    bool _answered = false;
    bool _dismissed = false;
};

}  // namespace marblix
