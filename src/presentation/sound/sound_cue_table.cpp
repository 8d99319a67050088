/*
 * Maps each cue to a clip name and a way of playing it, in a constant table indexed by the cue's
 * own number. The order check runs at compile time, which lets the lookup index straight into the
 * table instead of searching.
 */
#include "presentation/sound/sound_cue_table.hpp"

#include <array>

namespace marblix {
namespace {

using enum CuePlayback;

constexpr std::array<CueSound, kSoundCueCount> TABLE{{
    {SoundCue::ButtonPressed, "buttonClick", Effect},
    {SoundCue::WindowClosed, "closeClick", Effect},
    {SoundCue::WindowOpened, "popup", Effect},
    {SoundCue::PlayPressed, "playClick", Effect},
    {SoundCue::ModeSlid, "playSlide", Effect},
    {SoundCue::TabSwitched, "playSlide", Effect},
    {SoundCue::BallAppeared, "ballAppear", Effect},
    {SoundCue::BallMoved, "ballMove", Effect},
    {SoundCue::MoveRefused, "wrongMove", Effect},
    {SoundCue::LineVanishing, "matchingSound", EffectUnlessPlaying},
    {SoundCue::VanishingEnded, "matchingSound", StopEffect},
    {SoundCue::ScoreCounted, "score", Effect},
    {SoundCue::CoinLanded, "coin", Effect},
    {SoundCue::UndoUsed, "pwUndo", Effect},
    {SoundCue::HammerStruck, "pwHammer", Effect},
    {SoundCue::BombStruck, "pwBomb", Effect},
    {SoundCue::TntStruck, "pwTNT", Effect},
    {SoundCue::BonusGiven, "bonus", Effect},
    {SoundCue::Purchased, "purchased", Effect},
    {SoundCue::HomeScreenShown, "bgmHome", Music},
    {SoundCue::PlayScreenShown, "bgmPlay", Music},
    {SoundCue::AdvertOpened, "", SilenceMusic},
    {SoundCue::AdvertClosed, "", RestoreMusic},
}};

// A forgotten row fails here too: with 22 rows for 23 slots the last slot is zero-filled, so its
// cue reads 0 where 22 is expected.
constexpr bool InCueOrder() {
    for (std::size_t i = 0; i < TABLE.size(); ++i)
        if (static_cast<std::size_t>(TABLE[i].cue) != i) return false;
    return true;
}
static_assert(InCueOrder(), "one row per cue, in the cue's order");

}  // namespace

std::span<const CueSound> SoundCueTable() { return TABLE; }

const CueSound* SoundForCue(SoundCue cue_) {
    // None is -1 and wraps to a huge index, so it can never reach a row. The pointer returned is
    // to static data and stays valid.
    const auto i = static_cast<std::size_t>(cue_);
    return cue_ == SoundCue::None || i >= TABLE.size() ? nullptr : &TABLE[i];
}

}  // namespace marblix
