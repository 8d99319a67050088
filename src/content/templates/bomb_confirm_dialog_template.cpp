#include "content/templates/bomb_confirm_dialog_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "items/bomb_confirm_dialog.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "ui/dialog_index.hpp"
#include "ui/focus_default.hpp"

namespace marblix {

namespace {

// A panel filling the content well, with its picture row and its message under "Content"/"Text".
engine::GameObject* Panel(engine::GameObject* content, const std::string& name, const std::string& message) {
    engine::GameObject* panel = UiNode(content, name, {270, 160}, {540, 320});
    engine::GameObject* words = UiNode(panel, "Content", {270, 250}, {500, 130});
    engine::Text* text = AddLabel(words, "Text", message, {250, 65}, {500, 130}, 32);
    text->wrap = true;
    text->outlineWidth = 0;
    panel->SetActive(false);
    return panel;
}

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "BombConfirmDialog", .title = "NO ROOM LEFT!"});
    engine::GameObject* c = f.content;
    auto* dialog = AddView<BombConfirmDialog>(f);

    // WatchAds: a free bomb for a short video.
    engine::GameObject* ads = Panel(c, "WatchAds", "Watch a short video and get a free Bomb to clear some room!");
    AddPicture(ads, "Bomb", "item_bomb", {250, 92}, {170, 170});
    AddPicture(ads, "Video", "icon_video_ad", {352, 150}, {86, 86});
    // BuyBomb: kept so the panels stay indexed by offer; never offered.
    engine::GameObject* buy = UiNode(c, "BuyBomb", {270, 160}, {540, 320});
    buy->SetActive(false);
    // UseBomb: clear room with an item held (or paid for on the spot).
    engine::GameObject* use =
        Panel(c, "UseBomb", "The board is full. Drag a Hammer, a Bomb or TNT onto it and play on!");
    AddPicture(use, "Hammer", "item_hammer", {120, 92}, {130, 130});
    AddPicture(use, "Bomb", "item_bomb", {270, 86}, {150, 150});
    AddPicture(use, "TNT", "item_tnt", {420, 92}, {130, 130});
    dialog->parts = {engine::Handle<engine::GameObject>(ads), engine::Handle<engine::GameObject>(buy),
                     engine::Handle<engine::GameObject>(use)};

    engine::GameObject* buttons = UiNode(c, "Buttons", {270, 460}, {540, 200});
    engine::Button* ok = AddPillButton(buttons, "OkBtn", "USE AN ITEM", PillColor::Green, {270, 40}, 330);
    ok->gameObject().AddComponent<FocusDefault>();  // playing on is the answer that loses nothing
    engine::Button* end = AddPillButton(buttons, "EndBtn", "END GAME", PillColor::Grey, {270, 142}, 250);
    dialog->okButton.Reset(ok);
    if (engine::GameObject* label = ok->gameObject().Find("Label"))
        dialog->okLabel.Reset(label->GetComponent<engine::Text>());
    OnClick(ok, dialog, &BombConfirmDialog::OnOKBtn);
    OnClick(end, dialog, &BombConfirmDialog::OnCloseBtn);
    OnlyOnClick(f.closeButton, dialog, &BombConfirmDialog::AskBeforeEnding);
    return f.root;
}

}  // namespace

void RegisterBombConfirmDialogTemplate() { RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::BombConfirm), Build); }

}  // namespace marblix
