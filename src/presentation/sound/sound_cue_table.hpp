#pragma once
// The one place where a cue becomes a sound: which clip it plays and how.
#include <span>
#include <string_view>

#include "presentation/sound/sound_cue.hpp"

namespace marblix {

enum class CuePlayback {
    Effect,               // play the effect from its start
    EffectUnlessPlaying,  // play the effect unless it is still sounding
    StopEffect,           // cut the effect off
    Music,                // switch the background music to this track
    SilenceMusic,         // the music plays on at no volume; the music switch is left as it is
    RestoreMusic,         // the music's volume as the music switch says
};

struct CueSound {
    SoundCue cue;
    std::string_view clip;  // an effect of SoundEffects() or a track of MusicTracks(), by name; none
                            // for the rows that only change the music's volume
    CuePlayback playback;
};

// One row per cue, in the cue's order.
std::span<const CueSound> SoundCueTable();

// The row of a cue; nullptr for None.
const CueSound* SoundForCue(SoundCue cue_);

}  // namespace marblix
