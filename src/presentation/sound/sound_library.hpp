#pragma once
// Name -> renderer lookup, so the audio manager renders each clip the first time it is needed
// rather than all of them at start-up.
#include <span>
#include <string_view>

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

// The background music tracks by list index: 0 Home ("bgmHome"), 1 the play scenes ("bgmPlay").
std::span<const SoundEntry> MusicTracks();

// nullptr outside the list.
SoundRenderer FindMusicTrack(int index_);

}  // namespace marblix
