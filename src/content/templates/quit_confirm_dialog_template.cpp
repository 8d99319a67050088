#include "content/templates/quit_confirm_dialog_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/device.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "screens/quit_confirm_dialog.hpp"
#include "ui/focus_default.hpp"
#include "ui/dialog_index.hpp"

namespace marblix {

namespace {

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "QuitConfirmDialog",
                                      .title = "LEAVING?",
                                      .popup = true,
                                      .closeButton = true,
                                      .closeOnBackdropTap = true});
    AddMessage(f, "Quit Prismora: Marblix?\nYour saved games stay here.", 28);

    engine::Button* stay = AddPillButton(f.panel, "StayBtn", "STAY", PillColor::Green, {160, 362}, 236);
    // Focus starts on STAY, so a confirm key pressed by reflex does not quit.
    stay->gameObject().AddComponent<FocusDefault>();  // where the keys start
    engine::Button* quit = AddPillButton(f.panel, "QuitBtn", "QUIT", PillColor::Orange, {420, 362}, 236);

    auto* dialog = AddView<QuitConfirmDialog>(f);
    // The listener holds a handle, not the raw pointer, and looks the view up on each click; if
    // the view is gone, Get() gives null and the click does nothing.
    engine::Handle<QuitConfirmDialog> d(dialog);
    stay->onClick.AddListener([d] {
        if (QuitConfirmDialog* q = d.Get()) q->PlayClose();
    });
    quit->onClick.AddListener([] { engine::Application::Quit(); });
    return f.root;
}

}  // namespace

void RegisterQuitConfirmDialogTemplate() { RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::QuitConfirm), Build); }

}  // namespace marblix
