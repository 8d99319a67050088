#pragma once
// Shows popups by identifier from their templates and hides them again; a stack of its own, drawn
// above every dialog. Belongs to its scene.
#include <map>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "ui/action.hpp"
#include "ui/base_popup.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
struct Template;
}

namespace marblix {

class PopupManager : public SingletonMono<PopupManager> {
public:
    static constexpr int kSortingOrder = 200;

    std::map<PopupIndex, std::string> popupDictionary;  // identifier -> template path
    std::vector<engine::Handle<BasePopup>> popupStack;  // live popups, oldest first
    engine::Handle<BasePopup> currentPopup;

    void Awake() override;

    static void Show(PopupIndex popupID, PopupParamsPtr popupParams_ = nullptr);
    static void Hide();
    static void Hide(BasePopup* popup);
    static void HideAndRun(BasePopup* popup, Action<> callback);
    static BasePopup* CurrentPopup();
    static bool isHavePopup();
    static const engine::Template* GetPopupPrefabByIndex(PopupIndex popupID);
};

}  // namespace marblix
