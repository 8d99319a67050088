#pragma once
// The statistics page: per mode (a tab each), the player's counts from the store as the board last
// committed them, and a chart of the last scores whose bars rise when it is shown.
#include <array>
#include <string>

#include "rules/board_types.hpp"
#include "rules/statistics.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace marblix {

class StatsDialog : public BaseDialog, public BackKeyTarget {
public:
    static constexpr float kChartHeight = 96;  // the tallest bar, in design pixels

    std::array<engine::Handle<engine::Text>, 7> values;  // one per row, in the rows' order
    std::array<engine::Handle<engine::Image>, Statistics::RECENT_COUNT> bars;
    engine::Handle<engine::Text> chartEmpty;
    engine::Handle<engine::Image> normalTab, arcadeTab;
    GameMode shown = GameMode::Normal;

    // Opens on the mode being played (Normal from Home).
    void Initialize(DialogParamsPtr dialogParams_) override;
    // Fills the page with the mode's statistics as stored now and raises the chart's bars.
    void ShowMode(GameMode mode_);
    void OnNormalTab() { SwitchTo(GameMode::Normal); }
    void OnArcadeTab() { SwitchTo(GameMode::Arcade); }
    void OnCloseBtnClick();
    void OnBackKey() override { OnCloseBtnClick(); }

    // "1 h 05 min", "12 min", "40 s".
    static std::string PlayTimeText(std::int32_t seconds_);

private:
    void SwitchTo(GameMode mode_);
};

}  // namespace marblix
