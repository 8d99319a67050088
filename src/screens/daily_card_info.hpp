#pragma once
// What the DAILY card of the Home carousel tells: the player's best of today's board on this
// device, the player's rank on the service's today list (asked once when Home opens, shown when
// it comes) and the time left until the next board (UTC midnight), kept up to date as the clock runs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "service/ranking_data.hpp"

namespace engine {
class Text;
}

namespace marblix {

class PlayGroup;

class DailyCardInfo : public engine::Component {
public:
    engine::Handle<PlayGroup> group;  // the carousel, whose services give the clock (GameManager::UtcNow)
    engine::Handle<engine::Text> bestLabel;
    engine::Handle<engine::Text> countdownLabel;

    // "NEXT BOARD 05:12:33": the time from now_ (Unix seconds) to the next UTC midnight.
    static std::string CountdownText(std::int64_t now_);
    // "TODAY'S BEST 1,230", with " #4" once the rank of the day is known (rank_ above 0), or an
    // invitation when the day has no game yet.
    static std::string BestText(int best_, int rank_ = 0);

    void Start() override;
    void Update() override;
    void Refresh();

    // The service's today list came: the player's place on it (none: not on it).
    void TakeRanking(const std::vector<RankingData>& today_, int day_, std::int64_t uuid_);

private:
    std::int64_t _shownAt = -1;  // the second last shown
    int _rank = 0;               // the player's rank of _rankDay (0: not known or not ranked)
    int _rankDay = 0;
};

}  // namespace marblix
