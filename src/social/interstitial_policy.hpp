#pragma once
// When a full-screen advert between screens may show, so adverts stay bearable: none before the
// player has finished a first game, none for going back to a paused game, and a least gap between
// two. Each limit is a setting; the rule itself is plain and testable.
#include <optional>

namespace marblix {

struct InterstitialPolicy {
    int gamesBeforeFirst = 1;        // "ads.interstitial_after_games"
    double minSecondsBetween = 120;  // "ads.interstitial_min_seconds", seconds of the game's clock
    bool onResume = false;           // "ads.interstitial_on_resume": closing the pause menu to play on

    static InterstitialPolicy FromSettings();

    // Whether one may show now: `finishedGames` ever finished by this player, `now` and the time the
    // last one showed (none yet in this run) on the same clock.
    bool Allows(int finishedGames, double now, std::optional<double> lastShownAt) const;
};

// Games this player has played to the end, kept across runs.
int FinishedGames();
void CountFinishedGame();

}  // namespace marblix
