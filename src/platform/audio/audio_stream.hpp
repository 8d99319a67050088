#pragma once
// Sound made while it plays (long music, say), rather than held whole in memory: the mixer pulls
// its frames as the device needs them. A stream plays until it is stopped.
#include <cstddef>
#include <cstdint>

namespace engine {

class AudioStream {
public:
    virtual ~AudioStream() = default;

    // On the audio thread (the device's lock held), so it must not wait: the next frames,
    // interleaved stereo 16-bit at AudioClip::kSampleRate. Returns how many were ready; the rest of
    // this mix stays silent and the stream goes on from where it was.
    virtual std::size_t Pull(std::int16_t* out, std::size_t frames) = 0;
    // From the start again. Called before a voice starts on the stream, while none reads it.
    virtual void Rewind() = 0;
};

}  // namespace engine
