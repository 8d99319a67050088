#include "ui/dialog_manager.hpp"

#include "ui/modal_layer.hpp"
#include "ui/modal_stack.hpp"

namespace marblix {

namespace {
struct DialogTraits {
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
using Stack = detail::ModalStack<DialogTraits>;
}  // namespace

void DialogManager::Awake() {
    for (DialogIndex id : {DialogIndex::GameOver, DialogIndex::ShopDialog, DialogIndex::BombConfirm,
                           DialogIndex::SettingDialog, DialogIndex::LoadGameDialog, DialogIndex::RankingDialog})
        dialogDictionary[id] = std::string(*DialogTemplatePath(id));
    dialogStack.clear();
    MakeModalLayer(gameObject(), kSortingOrder);
}

void DialogManager::Show(DialogIndex dialogID, DialogParamsPtr dialogParams_) {
    if (DialogManager* m = instance()) Stack::Show(*m, dialogID, std::move(dialogParams_));
}

void DialogManager::Hide() { HideAndRun(CurrentDialog(), nullptr); }
void DialogManager::Hide(BaseDialog* dialog) { HideAndRun(dialog, nullptr); }

void DialogManager::HideAndRun(BaseDialog* dialog, Action<> callback) {
    if (DialogManager* m = instance()) Stack::HideAndRun(*m, dialog, std::move(callback));
}

BaseDialog* DialogManager::CurrentDialog() {
    DialogManager* m = instance();
    return m ? m->currentDialog.Get() : nullptr;
}

DialogIndex DialogManager::CurrentDialogIndex() {
    BaseDialog* d = CurrentDialog();
    return d ? d->dialogID : DialogIndex::None;
}

bool DialogManager::isHaveDialog() {
    DialogManager* m = instance();
    if (!m) return false;
    Stack::Prune(*m);
    return !m->dialogStack.empty();
}

const engine::Template* DialogManager::GetDialogPrefabByIndex(DialogIndex dialogID) {
    DialogManager* m = instance();
    return m ? Stack::GetPrefab(*m, dialogID) : nullptr;
}

}  // namespace marblix
