#pragma once
// Shows popups by identifier from their templates and hides them again; a stack of its own, drawn
// above every dialog. Belongs to its scene.
#include <map>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "ui/action.hpp"
#include "ui/base_popup.hpp"
#include "ui/modal_manager.hpp"

namespace engine {
struct Template;
}

namespace marblix {

class PopupManager : public ModalManager<PopupManager, BasePopup, PopupIndex, PopupParamsPtr> {
public:
    struct Traits;  // its fields, for the shared mechanics
    static constexpr int kSortingOrder = 200;

    std::map<PopupIndex, std::string> popupDictionary;  // identifier -> template path
    std::vector<engine::Handle<BasePopup>> popupStack;  // live popups, oldest first
    engine::Handle<BasePopup> currentPopup;

    void Awake() override;

    static BasePopup* CurrentPopup() { return Current(); }
    static bool isHavePopup() { return HasAny(); }
    static const engine::Template* GetPopupPrefabByIndex(PopupIndex popupID) { return Prefab(popupID); }
};

}  // namespace marblix
