#pragma once
// Component on the root of every dialog template. The manager sets dialogID and calls the
// operations of the shell; dialog classes override what they need and call the base Initialize.
#include "ui/dialog_index.hpp"
#include "ui/dialog_params.hpp"
#include "ui/modal_shell.hpp"

namespace marblix {

class BaseDialog : public ModalShell<DialogParams> {
public:
    DialogIndex dialogID = DialogIndex::None;

protected:
    void HideThroughManager() override;
};

}  // namespace marblix
