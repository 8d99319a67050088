#pragma once
// What happened, in the game's words, as far as sound is concerned. Scenes raise a cue
// (RaiseSound) and the sound layer decides what it sounds like (SoundCueTable), so no game code
// names a clip or reaches the audio manager.
#include <cstddef>

namespace marblix {

enum class SoundCue {
    None = -1,
    ButtonPressed,   // a HUD, settings or dialog button
    WindowClosed,    // a close or cancel button
    WindowOpened,    // a dialog or popup walking in
    PlayPressed,     // a mode button on Home
    ModeSlid,        // the mode carousel turning
    TabSwitched,     // a tab of a dialog turning on or off
    BallAppeared,    // a ball appearing or growing
    BallMoved,       // a ball arriving at the end of its route
    MoveRefused,     // a tap or an item the board turns down
    LineVanishing,   // balls vanishing in a line; many at once make one sound
    VanishingEnded,  // the vanishing sound is cut off (also while sound is muted)
    ScoreCounted,    // points being added
    CoinLanded,      // a coin reaching the HUD
    UndoUsed,
    HammerStruck,
    BombStruck,
    TntStruck,
    BonusGiven,       // the free bomb after a rewarded video
    Purchased,        // a shop purchase went through
    HomeScreenShown,  // the Home music starts
    PlayScreenShown,  // the play music starts
    AdvertOpened,     // a rewarded video takes the screen: the music falls silent
    AdvertClosed,     // and comes back as the music switch says
};

// Cues after None, in order; the table has one row for each.
inline constexpr std::size_t kSoundCueCount = static_cast<std::size_t>(SoundCue::AdvertClosed) + 1;

}  // namespace marblix
