#include "screens/info_popup.hpp"

#include "platform/sys/device.hpp"
#include "platform/sys/settings.hpp"
#include "presentation/raise_sound.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

std::string InfoPopup::PageUrl() { return engine::Settings::Shared().Get("info.page_url", kDefaultPageUrl); }

std::string InfoPopup::StoreUrl() { return engine::Settings::Shared().Get("info.store_url", ""); }

void InfoPopup::Initialize(PopupParamsPtr popupParams_) {
    BasePopup::Initialize(popupParams_);
    RaiseSound(SoundCue::WindowOpened);
}

void InfoPopup::OnFbBtnClick() {
    // The address is read at the click, so the setting in force at that moment counts; an empty
    // one opens nothing.
    if (const std::string url = PageUrl(); !url.empty()) engine::Application::OpenURL(url);
}

void InfoPopup::OnStoreBtnClick() {
    if (const std::string url = StoreUrl(); !url.empty()) engine::Application::OpenURL(url);
}

namespace {
// Closes the popup, then shows the page in its place.
void ReplaceWith(InfoPopup& popup_, DialogIndex page_) {
    popup_.PlayClose([page_, dialogs = popup_.services.dialogs] {
        PopupManager::Hide();
        if (DialogManager* d = dialogs.Get()) d->Show(page_);
    });
}
}  // namespace

void InfoPopup::OnStatsBtnClick() { ReplaceWith(*this, DialogIndex::StatsDialog); }

void InfoPopup::OnHowToPlayBtnClick() { ReplaceWith(*this, DialogIndex::HowToPlayDialog); }

void InfoPopup::OnCloseBtnClick() {
    RaiseSound(SoundCue::WindowClosed);
    // Hiding is handed to PlayClose as a callback instead of being done here.
    PlayClose([] { PopupManager::Hide(); });
}

}  // namespace marblix
