#include "screens/daily_card_info.hpp"

#include <chrono>
#include <cstdio>

#include "data/daily_best.hpp"
#include "data/data_manager.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/widgets/text.hpp"
#include "rules/daily_deal.hpp"
#include "screens/play_group.hpp"
#include "service/network_api_manager.hpp"
#include "service/ranking_json.hpp"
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

std::string DailyCardInfo::BestText(int best_, int rank_) {
    if (best_ <= 0) return "SAME BOARD FOR ALL";
    return "TODAY'S BEST " + CountText(best_) + (rank_ > 0 ? "  #" + std::to_string(rank_) : "");
}

void DailyCardInfo::Start() {
    Refresh();
    const PlayGroup* g = group.Get();
    NetworkApiManager* client = g ? g->services.client.Get() : nullptr;
    const DataManager* record = g ? g->services.record.Get() : nullptr;
    const std::int64_t uuid = record && record->playerData ? record->playerData->uuid : 0;
    // Offline, or a player the service does not know yet: the card shows the best alone.
    if (!client || uuid == 0 || !DataManager::IsInternetConnected()) return;
    engine::Handle<DailyCardInfo> self(this);
    client->GetRanking({}, [self, uuid](const RankingJSON& answer) {
        if (DailyCardInfo* info = self.Get()) info->TakeRanking(answer.dailyRankingList, answer.day, uuid);
    });
}

void DailyCardInfo::TakeRanking(const std::vector<RankingData>& today_, int day_, std::int64_t uuid_) {
    _rankDay = day_;
    _rank = 0;
    for (std::size_t i = 0; i < today_.size(); ++i)
        if (today_[i].uuid == uuid_) _rank = static_cast<int>(i) + 1;
    Refresh();
}

namespace {
const GameManager* Clock(const engine::Handle<PlayGroup>& group_) {
    const PlayGroup* group = group_.Get();
    return group ? group->services.game.Get() : nullptr;
}
}  // namespace

void DailyCardInfo::Update() {
    const GameManager* game = Clock(group);
    if (!game) return;
    if (game->UtcNow() != _shownAt) Refresh();
    // Nothing else may move on Home, and a resting loop sleeps until input: the countdown asks for
    // the frame of its next second itself.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double intoSecond =
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000) / 1000.0;
    engine::FrameDemand::WakeIn(1.0 - intoSecond);
}

void DailyCardInfo::Refresh() {
    const GameManager* game = Clock(group);
    if (!game) return;
    _shownAt = game->UtcNow();
    if (engine::Text* t = countdownLabel.Get()) t->text = CountdownText(_shownAt);
    const int today = DayOfUnixTime(_shownAt);
    if (engine::Text* t = bestLabel.Get())
        t->text = BestText(DailyBestOf(engine::PreferenceStore::Shared(), today), _rankDay == today ? _rank : 0);
}

}  // namespace marblix
