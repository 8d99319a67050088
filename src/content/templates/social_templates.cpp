#include "content/templates/social_templates.hpp"

#include <string>

#include "board/rules/board_types.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "screens/info_popup.hpp"
#include "screens/login_facebook_dialog.hpp"
#include "ui/focus_default.hpp"
#include "ui/popup_index.hpp"

namespace marblix {

namespace {

// The frame's close button goes to the view's own handler, which plays its sound.
template <class View, class Fn>
void OnTap(engine::Button* button, View* view, Fn fn) {
    if (!button) return;
    engine::Handle<View> self(view);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, fn] {
        if (View* v = self.Get()) (v->*fn)();
    });
}

engine::GameObject* BuildInfo(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "InfoPopup", .title = "ABOUT", .popup = true, .closeButton = true,
                                      .closeOnBackdropTap = true});
    AddMessage(f, "Prismora: Marblix\nLine up five of a colour and watch them vanish. Follow us for news and events!",
               26);
    engine::Button* page = AddPillButton(f.panel, "FbBtn", "FOLLOW US", PillColor::Blue, {160, 362}, 236);
    page->gameObject().AddComponent<FocusDefault>();
    // Without a store address the button still answers, but looks as quiet as it is.
    const bool hasStore = !InfoPopup::StoreUrl().empty();
    engine::Button* store =
        AddPillButton(f.panel, "StoreBtn", "RATE US", hasStore ? PillColor::Green : PillColor::Grey, {420, 362}, 236);
    auto* popup = AddView<InfoPopup>(f);
    OnTap(page, popup, &InfoPopup::OnFbBtnClick);
    OnTap(store, popup, &InfoPopup::OnStoreBtnClick);
    OnTap(f.closeButton, popup, &InfoPopup::OnCloseBtnClick);
    return f.root;
}

engine::GameObject* BuildLogin(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "LoginFacebookDialog", .title = "CONNECT", .popup = true,
                                      .closeButton = true});
    AddMessage(f, "Connect your social account to see your friends in the rankings and show your picture.", 26);
    engine::Button* login = AddPillButton(f.panel, "FbLoginBtn", "CONNECT", PillColor::Blue, {290, 362}, 300);
    login->gameObject().AddComponent<FocusDefault>();
    auto* dialog = AddView<LoginFacebookDialog>(f);
    OnTap(login, dialog, &LoginFacebookDialog::OnFbLoginClick);
    OnTap(f.closeButton, dialog, &LoginFacebookDialog::OnCloseBtn);
    return f.root;
}

}  // namespace

void RegisterSocialTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string base(GameConfig::GUI_PREFABS_BASE_PATH);
    engine::Resources::Register(base + std::string(*PopupTemplatePath(PopupIndex::InfoPopup)), BuildInfo);
    engine::Resources::Register(base + kLoginFacebookTemplatePath, BuildLogin);
}

}  // namespace marblix
