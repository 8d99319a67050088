#include "ui/popup_manager.hpp"

#include "ui/modal_layer.hpp"
#include "ui/modal_stack.hpp"

namespace marblix {

namespace {
struct PopupTraits {
    using Manager = PopupManager;
    using View = BasePopup;
    using Index = PopupIndex;
    using ParamsPtr = PopupParamsPtr;
    static constexpr const char* kLogName = "[PopupManager]";
    static auto& Dictionary(Manager& m) { return m.popupDictionary; }
    static auto& Stack(Manager& m) { return m.popupStack; }
    static auto& Current(Manager& m) { return m.currentPopup; }
    static void SetId(View& v, Index id) { v.popupID = id; }
    static Index GetId(const View& v) { return v.popupID; }
};
using Stack = detail::ModalStack<PopupTraits>;
}  // namespace

void PopupManager::Awake() {
    for (PopupIndex id : {PopupIndex::ShopConfirmPopup, PopupIndex::InfoPopup})
        popupDictionary[id] = std::string(*PopupTemplatePath(id));
    popupStack.clear();
    MakeModalLayer(gameObject(), kSortingOrder);
}

void PopupManager::Show(PopupIndex popupID, PopupParamsPtr popupParams_) {
    if (PopupManager* m = instance()) Stack::Show(*m, popupID, std::move(popupParams_));
}

void PopupManager::Hide() { HideAndRun(CurrentPopup(), nullptr); }
void PopupManager::Hide(BasePopup* popup) { HideAndRun(popup, nullptr); }

void PopupManager::HideAndRun(BasePopup* popup, Action<> callback) {
    if (PopupManager* m = instance()) Stack::HideAndRun(*m, popup, std::move(callback));
}

BasePopup* PopupManager::CurrentPopup() {
    PopupManager* m = instance();
    return m ? m->currentPopup.Get() : nullptr;
}

bool PopupManager::isHavePopup() {
    PopupManager* m = instance();
    if (!m) return false;
    Stack::Prune(*m);
    return !m->popupStack.empty();
}

const engine::Template* PopupManager::GetPopupPrefabByIndex(PopupIndex popupID) {
    PopupManager* m = instance();
    return m ? Stack::GetPrefab(*m, popupID) : nullptr;
}

}  // namespace marblix
