#include "ui/popup_manager.hpp"

#include "ui/modal_layer.hpp"
#include "ui/modal_stack.hpp"

namespace marblix {

struct PopupManager::Traits {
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
// Has to follow Traits, which the header only declares.
template class ModalManager<PopupManager, BasePopup, PopupIndex, PopupParamsPtr>;

void PopupManager::Awake() {
    for (const PopupRow& row : PopupTable())
        if (!row.templatePath.empty()) popupDictionary[row.id] = std::string(row.templatePath);
    popupStack.clear();
    MakeModalLayer(gameObject(), kSortingOrder);
}

}  // namespace marblix
