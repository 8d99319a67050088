#include "screens/how_to_play_dialog.hpp"

#include <algorithm>
#include <string>

#include "board/base_grid.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/player_texts.hpp"
#include "screens/scene_flow.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix {

namespace {
const engine::Color kDotOn = engine::Color::Hex(0xFFE27A);
const engine::Color kDotOff{1, 1, 1, 0.3f};
}  // namespace

void HowToPlayDialog::Initialize(DialogParamsPtr dialogParams_) {
    BaseDialog::Initialize(dialogParams_);
    RaiseSound(SoundCue::WindowOpened);
    if (auto params = std::dynamic_pointer_cast<HowToPlayParams>(dialogParams_))
        opening = params->opening;
    else
        opening = BaseGrid::Live() ? HowToPlayOpening::FromPause : HowToPlayOpening::FromHome;
    ShowPage(0);
}

void HowToPlayDialog::OnEndDrag(engine::PointerEvent& event_) {
    const float dx = event_.position.x - event_.pressPosition.x;
    if (dx <= -kSwipeDistance && page + 1 < static_cast<int>(pages.size())) OnNextBtnClick();
    if (dx >= kSwipeDistance) OnPreviousPage();
}

void HowToPlayDialog::ShowPage(int page_) {
    page = std::clamp(page_, 0, std::max(0, static_cast<int>(pages.size()) - 1));
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == page);
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (engine::Image* d = dots[i].Get()) d->color = static_cast<int>(i) == page ? kDotOn : kDotOff;
    const bool last = page + 1 >= static_cast<int>(pages.size());
    if (engine::Text* t = nextLabel.Get()) t->text = std::string(last ? player_texts::kGotIt : player_texts::kNext);
    if (engine::GameObject* demo = demoBtn.Get()) demo->SetActive(last && opening == HowToPlayOpening::FromHome);
    if (engine::GameObject* skip = skipBtn.Get()) skip->SetActive(!last);
}

void HowToPlayDialog::OnNextBtnClick() {
    RaiseSound(SoundCue::ButtonPressed);
    if (page + 1 >= static_cast<int>(pages.size())) return OnCloseBtnClick();
    ShowPage(page + 1);
}

void HowToPlayDialog::OnPreviousPage() {
    if (page == 0) return;
    RaiseSound(SoundCue::ButtonPressed);
    ShowPage(page - 1);
}

void HowToPlayDialog::OnDemoBtnClick() {
    RaiseSound(SoundCue::ButtonPressed);
    TransitionToScene("Tutorial_Items");
}

void HowToPlayDialog::OnCloseBtnClick() {
    RaiseSound(SoundCue::WindowClosed);
    if (opening != HowToPlayOpening::FromPause) return PlayClose();
    // The pages took the pause menu's place: it comes back, and play stays paused.
    PlayClose([dialogs = services.dialogs] {
        if (DialogManager* d = dialogs.Get()) d->Show(DialogIndex::SettingDialog);
    });
}

}  // namespace marblix
