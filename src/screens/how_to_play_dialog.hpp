#pragma once
// How to play: a few pages, each a heading, a short text and a small animated board, turned by
// NEXT or a swipe (and back by a swipe the other way), with a way out on every page. From Home it
// ends with the rules' demonstration (the Tutorial_Items scene); over the board (the pause menu's
// "?", which it replaces) it closes back to the pause menu, so game time stays stopped meanwhile.
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/widgets/drag_handler.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"
#include "ui/how_to_play_params.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace marblix {

class HowToPlayDialog : public BaseDialog, public BackKeyTarget, public engine::DragHandler {
public:
    static constexpr float kSwipeDistance = 80;  // screen pixels a swipe must travel

    std::vector<engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<engine::Image>> dots;  // one per page, lit on the page shown
    engine::Handle<engine::Text> nextLabel;
    engine::Handle<engine::GameObject> demoBtn;
    engine::Handle<engine::GameObject> skipBtn;  // on every page but the last
    int page = 0;
    HowToPlayOpening opening = HowToPlayOpening::FromHome;

    void Initialize(DialogParamsPtr dialogParams_) override;
    // A swipe across the dialog turns the page: leftwards on, rightwards back.
    void OnEndDrag(engine::PointerEvent& event_) override;

    void ShowPage(int page_);
    // The next page; on the last one, closes.
    void OnNextBtnClick();
    void OnPreviousPage();
    // Leaves Home for the demonstration of the rules.
    void OnDemoBtnClick();
    void OnCloseBtnClick();
    void OnBackKey() override { OnCloseBtnClick(); }
};

}  // namespace marblix
