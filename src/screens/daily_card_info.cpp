#include "screens/daily_card_info.hpp"

#include <cstdio>

#include "data/daily_best.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/widgets/text.hpp"
#include "rules/daily_deal.hpp"
#include "screens/play_group.hpp"
#include "ui/count_text.hpp"
#include "ui/game_manager.hpp"

namespace marblix {

std::string DailyCardInfo::CountdownText(std::int64_t now_) {
    const std::int64_t next = (static_cast<std::int64_t>(DayOfUnixTime(now_)) + 1) * kSecondsPerDay;
    const std::int64_t left = next - now_;
    char text[32];
    std::snprintf(text, sizeof text, "NEXT BOARD %02d:%02d:%02d", static_cast<int>(left / 3600),
                  static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
    return text;
}

std::string DailyCardInfo::BestText(int best_) {
    return best_ > 0 ? "TODAY'S BEST " + CountText(best_) : "SAME BOARD FOR ALL";
}

namespace {
const GameManager* Clock(const engine::Handle<PlayGroup>& group_) {
    const PlayGroup* group = group_.Get();
    return group ? group->services.game.Get() : nullptr;
}
}  // namespace

void DailyCardInfo::Update() {
    const GameManager* game = Clock(group);
    if (game && game->UtcNow() != _shownAt) Refresh();
}

void DailyCardInfo::Refresh() {
    const GameManager* game = Clock(group);
    if (!game) return;
    _shownAt = game->UtcNow();
    if (engine::Text* t = countdownLabel.Get()) t->text = CountdownText(_shownAt);
    if (engine::Text* t = bestLabel.Get())
        t->text = BestText(DailyBestOf(engine::PreferenceStore::Shared(), DayOfUnixTime(_shownAt)));
}

}  // namespace marblix
