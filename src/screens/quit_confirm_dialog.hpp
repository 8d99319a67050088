#pragma once
// "Leave the game?" on the Home screen (desktop Escape). No content of its own: the template's
// buttons close it or quit the application.
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"

namespace marblix {

class QuitConfirmDialog : public BaseDialog, public BackKeyTarget {
public:
    void Initialize(DialogParamsPtr dialogParams_) override { BaseDialog::Initialize(dialogParams_); }
    void OnBackKey() override { PlayClose(); }
};

}  // namespace marblix
