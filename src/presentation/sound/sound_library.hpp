#pragma once
// Name -> renderer lookup, so the audio manager renders each clip the first time it is needed
// rather than all of them at start-up.
#include <span>
#include <string_view>

#include "presentation/sound/music_score.hpp"
#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

using SoundRenderer = PcmClip (*)();

struct SoundEntry {
    std::string_view name;  // the audio source it serves, e.g. "buttonClick"
    SoundRenderer render;
};

// All seventeen effects, named after their audio sources.
std::span<const SoundEntry> SoundEffects();

// nullptr for an unknown name.
SoundRenderer FindSoundEffect(std::string_view name_);

struct MusicEntry {
    std::string_view name;  // "bgmHome", "bgmPlay"
    const MusicScore& (*score)();
    double seconds;  // the loop's length, known without writing its score (silent devices need no more)
};

// The background music tracks by list index: 0 Home ("bgmHome"), 1 the play scenes ("bgmPlay").
std::span<const MusicEntry> MusicTracks();

// nullptr outside the list.
const MusicScore* FindMusicScore(int index_);
// Nothing outside the list.
const MusicEntry* FindMusicTrack(int index_);

}  // namespace marblix
