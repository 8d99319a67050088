#include "content/templates/load_game_dialog_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "screens/load_game_dialog.hpp"
#include "ui/focus_default.hpp"
#include "ui/dialog_index.hpp"

namespace marblix {

namespace {

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(
        world, parent, {.name = "LoadGameDialog", .title = "WELCOME BACK", .popup = true, .closeButton = false});
    AddMessage(f, "You have an unfinished game.\nPick up where you left off?", 30);

    // The two answers sit on the panel's button row, below the content well.
    engine::Button* cancel = AddPillButton(f.panel, "CancelBtn", "NEW GAME", PillColor::Blue, {160, 362}, 236);
    // The pills are 260 apart and 236 wide, which leaves a gap of 24 between them.
    engine::Button* ok = AddPillButton(f.panel, "OkBtn", "CONTINUE", PillColor::Green, {420, 362}, 236);
    ok->gameObject().AddComponent<FocusDefault>();  // where the keys start

    auto* dialog = AddView<LoadGameDialog>(f);
    OnClick(ok, dialog, &LoadGameDialog::OnOkBtnClick);
    OnClick(cancel, dialog, &LoadGameDialog::OnCancelBtnClick);
    return f.root;
}

}  // namespace

void RegisterLoadGameDialogTemplate() { RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::LoadGameDialog), Build); }

}  // namespace marblix
