#include "platform/audio/voice_mixer.hpp"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_stream.hpp"

namespace engine {

int VoiceMixer::Pick(AudioGroup group) const {
    const int first = group == AudioGroup::Music ? 0 : kMusicVoices;
    const int last = group == AudioGroup::Music ? kMusicVoices : kVoices;
    int oldest = first;
    for (int v = first; v < last; ++v) {
        const Voice& voice = voices_[static_cast<std::size_t>(v)];
        if (!Busy(voice)) return v;
        if (voice.startedAt < voices_[static_cast<std::size_t>(oldest)].startedAt) oldest = v;
    }
    return oldest;  // all busy: the oldest sound gives way
}

void VoiceMixer::Play(int v, const std::int16_t* samples, std::size_t frames, float volume, bool loop) {
    Voice& voice = voices_[static_cast<std::size_t>(v)];
    voice = Voice{};
    // A sound without frames leaves the voice free. A looping voice of zero frames would never
    // fill its block, and the mixing loop would not end.
    if (!samples || frames == 0) return;
    voice.samples = samples;
    voice.frames = frames;
    voice.volume = volume;
    voice.loop = loop;
    voice.startedAt = ++starts_;
}

void VoiceMixer::PlayStream(int v, AudioStream* stream, float volume) {
    Voice& voice = voices_[static_cast<std::size_t>(v)];
    voice = Voice{};
    if (!stream) return;
    voice.stream = stream;
    voice.volume = volume;
    voice.startedAt = ++starts_;
}

void VoiceMixer::StopSource(const void* source) {
    if (!source) return;
    for (auto& v : voices_)
        if (v.samples == source || v.stream == source) v = Voice{};
}

bool VoiceMixer::Audible() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return Busy(v) && Gain(v) > 0; });
}

// Expects at most kBlock frames, the size of the stack buffer. Only the samples actually delivered
// are added to the sum.
void VoiceMixer::MixStream(Voice& v, std::int32_t gain, std::int32_t* acc, std::size_t frames) {
    std::int16_t pulled[kBlock * 2];
    // What the stream has not made yet stays silent; it goes on from there next time.
    const std::size_t got = v.stream->Pull(pulled, frames);
    for (std::size_t k = 0; k < got * 2; ++k) acc[k] += (pulled[k] * gain) >> 8;
}

void VoiceMixer::Mix(std::int16_t* out, std::size_t frames) {
    // Summed in 32 bits over a small stack block, clipped once at the end.
    std::int32_t acc[kBlock * 2];
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kBlock, frames - done);
        std::memset(acc, 0, sizeof(std::int32_t) * n * 2);
        for (Voice& v : voices_) {
            if (!Busy(v)) continue;
            const std::int32_t gain = Gain(v);
            if (v.stream) {
                if (gain > 0) MixStream(v, gain, acc, n);
                continue;
            }
            std::size_t i = 0;
            while (i < n && v.samples) {
                const std::size_t take = std::min(n - i, v.frames - v.position);
                const std::int16_t* src = v.samples + v.position * 2;
                for (std::size_t k = 0; k < take * 2; ++k) acc[(i * 2) + k] += (src[k] * gain) >> 8;
                i += take;
                v.position += take;
                if (v.position >= v.frames) {
                    if (v.loop)
                        v.position = 0;
                    else
                        v = Voice{};
                }
            }
        }
        for (std::size_t k = 0; k < n * 2; ++k)
            out[done * 2 + k] = static_cast<std::int16_t>(std::clamp(acc[k], -32768, 32767));
        done += n;
    }
}

}  // namespace engine
