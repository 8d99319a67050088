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
#include "ui/singleton_mono.hpp"

namespace engine {
struct Template;
}

namespace marblix {

class DialogManager : public SingletonMono<DialogManager> {
public:
    static constexpr int kSortingOrder = 100;

    std::map<DialogIndex, std::string> dialogDictionary;  // identifier -> template path
    std::vector<engine::Handle<BaseDialog>> dialogStack;  // live dialogs, oldest first
    engine::Handle<BaseDialog> currentDialog;

    void Awake() override;

    static void Show(DialogIndex dialogID, DialogParamsPtr dialogParams_ = nullptr);
    // Hides the current dialog.
    static void Hide();
    static void Hide(BaseDialog* dialog);
    // Hides the dialog (after its walk-out), then runs the callback.
    static void HideAndRun(BaseDialog* dialog, Action<> callback);
    static BaseDialog* CurrentDialog();
    // The current dialog's identifier, or None (-1).
    static DialogIndex CurrentDialogIndex();
    static bool isHaveDialog();
    // Loads the identifier's template (each call loads it again), or none.
    static const engine::Template* GetDialogPrefabByIndex(DialogIndex dialogID);
};

}  // namespace marblix
