#include "ui/dialog_manager.hpp"

#include "ui/modal_layer.hpp"
#include "ui/modal_stack.hpp"

namespace marblix {

struct DialogManager::Traits {
    using Manager = DialogManager;
    using View = BaseDialog;
    using Index = DialogIndex;
    using ParamsPtr = DialogParamsPtr;
    static constexpr const char* kLogName = "[DialogManager]";
    static auto& Dictionary(Manager& m) { return m.dialogDictionary; }
    static auto& Stack(Manager& m) { return m.dialogStack; }
    static auto& Current(Manager& m) { return m.currentDialog; }
    static void SetId(View& v, Index id) { v.dialogID = id; }
    static Index GetId(const View& v) { return v.dialogID; }
};
template class ModalManager<DialogManager, BaseDialog, DialogIndex, DialogParamsPtr>;

void DialogManager::Awake() {
    for (const DialogRow& row : DialogTable())
        if (!row.templatePath.empty()) dialogDictionary[row.id] = std::string(row.templatePath);
    dialogStack.clear();
    MakeModalLayer(gameObject(), kSortingOrder);
}

DialogIndex DialogManager::CurrentDialogIndex() {
    BaseDialog* d = CurrentDialog();
    return d ? d->dialogID : DialogIndex::None;
}

}  // namespace marblix
