#pragma once
// The Home screen's information window: how to play, the player's statistics, the maker's page on the social
// network, the game's store page, and a close button. Both addresses are settings ("info.page_url", "info.store_url").
#include "ui/base_popup.hpp"

namespace marblix {

class InfoPopup : public BasePopup {
public:
    static constexpr const char* kDefaultPageUrl = "https://www.facebook.com/prismora.games";

    void Initialize(PopupParamsPtr popupParams_) override;
    void OnFbBtnClick();
    // With no store address set (the default), nothing opens.
    void OnStoreBtnClick();
    void OnCloseBtnClick();
    // The statistics page, in place of this popup.
    void OnStatsBtnClick();
    // The how-to-play pages, in place of this popup.
    void OnHowToPlayBtnClick();

    static std::string PageUrl();
    static std::string StoreUrl();
};

}  // namespace marblix
