#pragma once
// Mixes the playing voices into 16-bit stereo: each voice is a clip's samples read in place, at a
// volume, once or looping, or a stream pulled as it plays. No threads or devices here; the audio backend calls it from
// its callback under its own lock.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/audio/audio_group.hpp"

namespace engine {

class AudioStream;

class VoiceMixer {
public:
    static constexpr int kVoices = 24;      // the first kMusicVoices for music, the rest for effects
    static constexpr int kMusicVoices = 2;  // the track that plays and the one that takes over

    struct Voice {
        const std::int16_t* samples = nullptr;  // interleaved stereo
        AudioStream* stream = nullptr;          // or this; neither: the voice is free
        std::size_t frames = 0;
        std::size_t position = 0;  // next frame to play
        float volume = 1;
        bool loop = false;
        std::uint64_t startedAt = 0;  // order of starting, to find the oldest
    };

    // The voice to use for a new sound of the group: a free one, else the group's oldest.
    int Pick(AudioGroup group) const;
    void Play(int voice, const std::int16_t* samples, std::size_t frames, float volume, bool loop);
    // Until stopped.
    void PlayStream(int voice, AudioStream* stream, float volume);
    void Stop(int voice) { voices_[static_cast<std::size_t>(voice)] = Voice{}; }
    // Stops every voice reading these samples or this stream (their clip is going away).
    void StopSource(const void* source);
    bool Playing(int voice) const { return Busy(voices_[static_cast<std::size_t>(voice)]); }
    void SetVolume(int voice, float volume) { voices_[static_cast<std::size_t>(voice)].volume = volume; }

    // Writes `frames` stereo frames (2 * frames samples) of the mix, advancing every voice. A stream
    // at no volume is not pulled (nothing is made for nobody): it goes on from there once it is heard.
    void Mix(std::int16_t* out, std::size_t frames);
    // Some voice would be heard: it plays at a volume above nothing. Otherwise the output may rest.
    bool Audible() const;

private:
    static constexpr std::size_t kBlock = 512;  // frames mixed at a time
    static bool Busy(const Voice& v) { return v.samples != nullptr || v.stream != nullptr; }
    // 0..256; 0 is not heard at all.
    static std::int32_t Gain(const Voice& v) {
        return static_cast<std::int32_t>(std::clamp(v.volume, 0.0f, 1.0f) * 256.0f + 0.5f);
    }
    void MixStream(Voice& v, std::int32_t gain, std::int32_t* acc, std::size_t frames);

    std::array<Voice, kVoices> voices_{};
    std::uint64_t starts_ = 0;
};

}  // namespace engine
