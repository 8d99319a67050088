#pragma once
// Asks on the Home screen whether to resume the saved game of the chosen mode. Either answer sets
// GameManager.loadSavedGame and then, when the close animation ends, runs the caller's onLoad.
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
    // Back means "new game": the carousel has been used up, so the mode starts either way.
    void OnBackKey() override { OnCancelBtnClick(); }

private:
    Action<> _onLoad;
    bool _answered = false;
};

}  // namespace marblix
