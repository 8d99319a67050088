#pragma once
// Component on the root of every popup template; the popup counterpart of BaseDialog.
#include "ui/modal_shell.hpp"
#include "ui/popup_index.hpp"
#include "ui/popup_params.hpp"

namespace marblix {

class BasePopup : public ModalShell<PopupParams> {
public:
    PopupIndex popupID = PopupIndex::None;

protected:
    void HideThroughManager() override;
};

}  // namespace marblix
