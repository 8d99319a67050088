#include "content/templates/setting_dialog_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/mute_switches.hpp"
#include "screens/setting_dialog.hpp"
#include "ui/focus_default.hpp"
#include "ui/dialog_index.hpp"

namespace marblix {

namespace {

using engine::Vec2;

// A round switch with its glyph, the "OffIcon" slash over the glyph while muted, and a caption.
engine::Button* AddSwitch(engine::GameObject* parent, const std::string& name, const std::string& glyph,
                          const std::string& caption, Vec2 centre) {
    // In a button 120 across, the slash is centred sideways and sits 4 above the middle. The
    // caption belongs to the parent, not the button: its centre is 82 lower, so its top edge is 5
    // below the button's rim.
    engine::Button* b = AddRoundIconButton(parent, name, glyph, PillColor::Blue, centre, 120);
    AddPicture(&b->gameObject(), "OffIcon", "icon_slash", {60, 56}, {64, 64})->gameObject().SetActive(false);
    AddLabel(parent, name + "Caption", caption, {centre.x, centre.y + 82}, {160, 34}, 26);
    return b;
}

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "SettingDialog", .title = "PAUSED"});

    engine::GameObject* buttons = UiNode(f.content, "Buttons");
    RectOf(buttons)->Stretch();
    engine::Button* music = AddSwitch(buttons, "MusicBtn", "icon_music", "MUSIC", {75, 80});
    engine::Button* sound = AddSwitch(buttons, "SoundBtn", "icon_sound_on", "SOUND", {205, 80});
    engine::Button* symbols = AddSwitch(buttons, "SymbolsBtn", "symbol_yellow", "SYMBOLS", {335, 80});
    engine::Button* hints = AddSwitch(buttons, "HintsBtn", "icon_star", "HINTS", {465, 80});

    engine::Button* resume = AddPillButton(f.content, "ResumeBtn", "RESUME", PillColor::Green, {270, 268}, 320);
    resume->gameObject().AddComponent<FocusDefault>();  // where the keys start
    engine::Button* replay = AddPillButton(f.content, "ReplayBtn", "REPLAY", PillColor::Blue, {270, 384}, 320);
    engine::Button* home = AddPillButton(f.content, "HomeBtn", "HOME", PillColor::Orange, {270, 500}, 320);

    // "?" in the corner facing the close button: how to play, over the pause menu.
    engine::Button* rules = AddRoundIconButton(f.panel, "HowToPlayBtn", "icon_info", PillColor::Blue, {45, 45}, 84);
    if (engine::GameObject* glyph = rules->gameObject().Find("Icon")) glyph->SetActive(false);
    AddLabel(&rules->gameObject(), "Label", "?", {42, 38}, {60, 60}, 48);

    auto* dialog = AddView<SettingDialog>(f);
    OnClick(rules, dialog, &SettingDialog::OnHowToPlayBtnClick);
    auto* switches = f.root->AddComponent<MuteSwitches>();
    switches->musicPath = SettingDialog::MUSIC_BTN_PATH;
    switches->soundPath = SettingDialog::SOUND_BTN_PATH;
    OnClick(music, switches, &MuteSwitches::ToggleMusic);
    OnClick(sound, switches, &MuteSwitches::ToggleSound);
    OnClick(symbols, dialog, &SettingDialog::OnSymbolsBtnClick);
    OnClick(hints, dialog, &SettingDialog::OnHintsBtnClick);
    OnClick(resume, dialog, &SettingDialog::OnResumeBtnClick);
    OnClick(replay, dialog, &SettingDialog::OnReplayBtnClick);
    OnClick(home, dialog, &SettingDialog::OnHomeBtnClick);
    // The corner button resumes, as Resume does: a bare close would leave game time stopped.
    OnlyOnClick(f.closeButton, dialog, &SettingDialog::OnResumeBtnClick);
    return f.root;
}

}  // namespace

void RegisterSettingDialogTemplate() { RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::SettingDialog), Build); }

}  // namespace marblix
