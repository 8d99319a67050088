/*
 * Lists the effects by name and the music tracks by position, and looks them up. The tables hold
 * function pointers, so finding an effect renders nothing; the caller runs the renderer when it
 * wants the clip.
 */
#include "presentation/sound/sound_library.hpp"

#include <array>

#include "presentation/sound/music_tracks.hpp"
#include "presentation/sound/sound_effects.hpp"

namespace marblix {
namespace {

constexpr std::array<SoundEntry, 17> EFFECTS{{
    {"buttonClick", &RenderButtonClick},
    {"matchingSound", &RenderMatchingSound},
    {"playClick", &RenderPlayClick},
    {"playSlide", &RenderPlaySlide},
    {"closeClick", &RenderCloseClick},
    {"ballAppear", &RenderBallAppear},
    {"ballMove", &RenderBallMove},
    {"purchased", &RenderPurchased},
    {"score", &RenderScore},
    {"popup", &RenderPopup},
    {"pwBomb", &RenderPwBomb},
    {"pwUndo", &RenderPwUndo},
    {"pwHammer", &RenderPwHammer},
    {"pwTNT", &RenderPwTNT},
    {"coin", &RenderCoin},
    {"bonus", &RenderBonus},
    {"wrongMove", &RenderWrongMove},
}};

constexpr std::array<MusicEntry, 2> MUSIC{{
    {"bgmHome", &HomeMusic, 12.8},  // 4 bars at 75 beats a minute
    {"bgmPlay", &PlayMusic, 16.0},  // 8 bars at 120
}};

}  // namespace

std::span<const SoundEntry> SoundEffects() { return EFFECTS; }

SoundRenderer FindSoundEffect(std::string_view name_) {
    for (const auto& e : EFFECTS) {
        // The match is exact, including case, and an unknown name yields nullptr, so check before
        // calling.
        if (e.name == name_) return e.render;
    }
    return nullptr;
}

std::span<const MusicEntry> MusicTracks() { return MUSIC; }

const MusicEntry* FindMusicTrack(int index_) {
    if (index_ < 0 || static_cast<std::size_t>(index_) >= MUSIC.size()) return nullptr;
    return &MUSIC[static_cast<std::size_t>(index_)];
}

const MusicScore* FindMusicScore(int index_) {
    const MusicEntry* track = FindMusicTrack(index_);
    // The score function is called only for a track that exists.
    return track ? &track->score() : nullptr;
}

}  // namespace marblix
