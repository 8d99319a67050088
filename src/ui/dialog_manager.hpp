#pragma once
// Shows dialogs by identifier from their templates and hides them again. Normally one dialog
// exists: showing another replaces it. Belongs to its scene; its object is the layer the dialogs
// are drawn on (above the HUD, below popups).
#include <map>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "ui/action.hpp"
#include "ui/base_dialog.hpp"
#include "ui/modal_manager.hpp"

namespace engine {
struct Template;
}

namespace marblix {

class DialogManager : public ModalManager<DialogManager, BaseDialog, DialogIndex, DialogParamsPtr> {
public:
    struct Traits;  // its fields, for the shared mechanics
    static constexpr int kSortingOrder = 100;

    std::map<DialogIndex, std::string> dialogDictionary;  // identifier -> template path
    std::vector<engine::Handle<BaseDialog>> dialogStack;  // live dialogs, oldest first
    engine::Handle<BaseDialog> currentDialog;

    void Awake() override;

    static BaseDialog* CurrentDialog() { return Current(); }
    // The current dialog's identifier, or None (-1).
    static DialogIndex CurrentDialogIndex();
    static bool isHaveDialog() { return HasAny(); }
    static const engine::Template* GetDialogPrefabByIndex(DialogIndex dialogID) { return Prefab(dialogID); }
};

}  // namespace marblix
