#include "content/templates/social_templates.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "screens/info_popup.hpp"
#include "screens/player_texts.hpp"
#include "screens/login_facebook_dialog.hpp"
#include "ui/focus_default.hpp"
#include "ui/popup_index.hpp"
#include "ui/dialog_index.hpp"

namespace marblix {

namespace {

engine::GameObject* BuildInfo(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(
        world, parent,
        {.name = "InfoPopup", .title = "ABOUT", .popup = true, .closeButton = true, .closeOnBackdropTap = true});
    engine::Text* message = AddMessage(f, "Prismora: Marblix. Follow us for news and events!", 24);
    PlaceAt(&message->gameObject(), {250, 40}, {470, 60});
    engine::Button* rules = AddPillButton(f.panel, "HowToPlayBtn", std::string(player_texts::kHowToPlayButton),
                                          PillColor::Orange, {160, 262}, 236);
    rules->gameObject().AddComponent<FocusDefault>();
    engine::Button* stats =
        AddPillButton(f.panel, "StatsBtn", std::string(player_texts::kStatsButton), PillColor::Orange, {420, 262}, 236);
    engine::Button* page = AddPillButton(f.panel, "FbBtn", "FOLLOW US", PillColor::Blue, {160, 362}, 236);
    // Without a store address the button still answers, but looks as quiet as it is.
    const bool hasStore = !InfoPopup::StoreUrl().empty();
    engine::Button* store =
        AddPillButton(f.panel, "StoreBtn", "RATE US", hasStore ? PillColor::Green : PillColor::Grey, {420, 362}, 236);
    auto* popup = AddView<InfoPopup>(f);
    OnClick(rules, popup, &InfoPopup::OnHowToPlayBtnClick);
    OnClick(stats, popup, &InfoPopup::OnStatsBtnClick);
    OnClick(page, popup, &InfoPopup::OnFbBtnClick);
    OnClick(store, popup, &InfoPopup::OnStoreBtnClick);
    // The close button goes to the popup's own handler, which plays its sound.
    OnlyOnClick(f.closeButton, popup, &InfoPopup::OnCloseBtnClick);
    return f.root;
}

engine::GameObject* BuildLogin(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(
        world, parent, {.name = "LoginFacebookDialog", .title = "CONNECT", .popup = true, .closeButton = true});
    engine::Text* message = AddMessage(f, LoginFacebookDialog::kAsk, 26);
    engine::Button* login = AddPillButton(f.panel, "FbLoginBtn", "CONNECT", PillColor::Blue, {290, 362}, 300);
    login->gameObject().AddComponent<FocusDefault>();
    auto* dialog = AddView<LoginFacebookDialog>(f);
    dialog->message.Reset(message);
    dialog->buttonLabel.Reset(login->gameObject().GetComponentInChildren<engine::Text>());
    OnClick(login, dialog, &LoginFacebookDialog::OnFbLoginClick);
    OnlyOnClick(f.closeButton, dialog, &LoginFacebookDialog::OnCloseBtn);
    return f.root;
}

}  // namespace

void RegisterSocialTemplates() {
    RegisterGuiTemplate(*PopupTemplatePath(PopupIndex::InfoPopup), BuildInfo);
    RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::LoginFacebook), BuildLogin);
}

}  // namespace marblix
