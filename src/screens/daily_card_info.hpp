#pragma once
// What the DAILY card of the Home carousel tells: the player's best of today's board on this
// device and the time left until the next board (UTC midnight), kept up to date as the clock runs.
#include <cstdint>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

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
    // "TODAY'S BEST 1,230", or an invitation when the day has no game yet.
    static std::string BestText(int best_);

    void Start() override { Refresh(); }
    void Update() override;
    void Refresh();

private:
    std::int64_t _shownAt = -1;  // the second last shown
};

}  // namespace marblix
