#include "content/templates/game_loss_popup_template.hpp"

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "screens/game_loss_popup.hpp"
#include "ui/focus_default.hpp"
#include "ui/popup_index.hpp"

namespace marblix {

namespace {

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "GameLossPopup",
                                      .title = "NEW GAME?",
                                      .popup = true,
                                      .closeButton = true,
                                      .closeOnBackdropTap = true});
    engine::Text* message = AddMessage(f, "", 28);

    // Playing on is the answer that loses nothing: it is where the keys start.
    engine::Button* keep =
        AddPillButton(f.panel, "KeepBtn", GameLossPopup::KEEP_LABEL, PillColor::Green, {160, 362}, 236);
    keep->gameObject().AddComponent<FocusDefault>();
    engine::Button* lose = AddPillButton(f.panel, "LoseBtn", "NEW GAME", PillColor::Orange, {420, 362}, 236);

    auto* popup = AddView<GameLossPopup>(f);
    popup->title.Reset(f.title);
    popup->message.Reset(message);
    if (engine::GameObject* label = lose->gameObject().Find("Label"))
        popup->loseLabel.Reset(label->GetComponent<engine::Text>());
    OnClick(keep, popup, &GameLossPopup::OnKeepBtnClick);
    OnClick(lose, popup, &GameLossPopup::OnLoseBtnClick);
    return f.root;
}

}  // namespace

void RegisterGameLossPopupTemplate() { RegisterGuiTemplate(*PopupTemplatePath(PopupIndex::GameLossPopup), Build); }

}  // namespace marblix
