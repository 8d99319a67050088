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
    for (DialogIndex id : {DialogIndex::GameOver, DialogIndex::ShopDialog, DialogIndex::BombConfirm,
                           DialogIndex::SettingDialog, DialogIndex::LoadGameDialog, DialogIndex::RankingDialog})
        dialogDictionary[id] = std::string(*DialogTemplatePath(id));
    dialogStack.clear();
    MakeModalLayer(gameObject(), kSortingOrder);
}

DialogIndex DialogManager::CurrentDialogIndex() {
    BaseDialog* d = CurrentDialog();
    return d ? d->dialogID : DialogIndex::None;
}

}  // namespace marblix
