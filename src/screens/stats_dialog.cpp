#include "screens/stats_dialog.hpp"

#include <algorithm>

#include "data/stored_statistics.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "ui/count_text.hpp"
#include "ui/game_manager.hpp"

namespace marblix {

namespace {
constexpr float kRiseSeconds = 0.45f;
const engine::Color kChosenTab = engine::Color::White();
const engine::Color kOtherTab{0.55f, 0.55f, 0.7f, 1};
}  // namespace

void StatsDialog::Initialize(DialogParamsPtr dialogParams_) {
    BaseDialog::Initialize(dialogParams_);
    RaiseSound(SoundCue::WindowOpened);
    const GameManager* game = services.game.Get();
    ShowMode(game && game->mode == GameMode::Arcade ? GameMode::Arcade : GameMode::Normal);
}

std::string StatsDialog::PlayTimeText(std::int32_t seconds_) {
    const std::int32_t minutes = seconds_ / 60;
    if (minutes == 0) return std::to_string(seconds_) + " s";
    if (minutes < 60) return std::to_string(minutes) + " min";
    const std::int32_t rest = minutes % 60;
    return CountText(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) + " min";
}

void StatsDialog::ShowMode(GameMode mode_) {
    shown = mode_;
    if (engine::Image* tab = normalTab.Get()) tab->color = mode_ == GameMode::Normal ? kChosenTab : kOtherTab;
    if (engine::Image* tab = arcadeTab.Get()) tab->color = mode_ == GameMode::Arcade ? kChosenTab : kOtherTab;

    const Statistics stats = LoadStatistics(engine::PreferenceStore::Shared(), mode_);
    const std::array<std::string, 7> shownValues{CountText(stats.gamesPlayed),     CountText(stats.bestScore),
                                                 CountText(stats.AverageScore()),  CountText(stats.longestLine),
                                                 CountText(stats.linesMade),       CountText(stats.coinsEarned),
                                                 PlayTimeText(stats.secondsPlayed)};
    for (std::size_t i = 0; i < values.size(); ++i)
        if (engine::Text* t = values[i].Get()) t->text = shownValues[i];

    // Each bar's share of the highest of the last scores; the bars rise together.
    std::int32_t top = 1;
    for (const std::int32_t score : stats.recentScores) top = std::max(top, score);
    std::array<float, Statistics::RECENT_COUNT> heights{};
    for (std::size_t i = 0; i < stats.recentScores.size(); ++i)
        heights[i] = std::max(4.0f, kChartHeight * static_cast<float>(stats.recentScores[i]) / static_cast<float>(top));
    if (engine::Text* t = chartEmpty.Get()) t->gameObject().SetActive(stats.recentScores.empty());
    auto grow = [bars = bars, heights, count = stats.recentScores.size()](float share_) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            engine::Image* bar = bars[i].Get();
            if (!bar) continue;
            bar->gameObject().SetActive(i < count);
            if (engine::RectTransform* rect = bar->gameObject().GetComponent<engine::RectTransform>())
                rect->sizeDelta.y = heights[i] * share_;
        }
    };
    grow(0);
    engine::DOFloat(0, 1, kRiseSeconds, grow, &gameObject())
        .SetEase(engine::Ease::OutQuart)
        .SetUpdate(engine::UpdateType::Normal, true);  // real time, as the dialog's own motion
}

void StatsDialog::SwitchTo(GameMode mode_) {
    if (mode_ == shown) return;
    RaiseSound(SoundCue::ButtonPressed);
    ShowMode(mode_);
}

void StatsDialog::OnCloseBtnClick() {
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

}  // namespace marblix
