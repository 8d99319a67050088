#pragma once
// A sound held in memory: 16-bit signed PCM, 44100 Hz, stereo interleaved (the mixer's own format,
// so a backend can play the samples in place).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioStream;

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Mono is doubled to stereo, other rates are resampled; more than two channels keep the first two.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels = kChannels,
              int sampleRate = kSampleRate);
    // A clip of this length that holds no samples: it "plays" for its length where nothing is heard,
    // without seconds of zeros in memory.
    static std::shared_ptr<AudioClip> Silence(std::string name, double seconds);
    // A clip whose sound is made while it plays; `seconds` is its length, kept as for Silence where
    // nothing is heard.
    static std::shared_ptr<AudioClip> Streamed(std::string name, std::shared_ptr<AudioStream> stream, double seconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    std::size_t frameCount() const { return samples_.empty() ? silentFrames_ : samples_.size() / kChannels; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    AudioStream* stream() const { return stream_.get(); }

    // Whatever the playing backend keeps per clip (a mixer chunk); made on first play, freed with the clip.
    struct BackendData {
        virtual ~BackendData() = default;
    };
    BackendData* backendData() const { return backend_.get(); }
    void SetBackendData(std::unique_ptr<BackendData> data) const { backend_ = std::move(data); }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    std::size_t silentFrames_ = 0;
    std::shared_ptr<AudioStream> stream_;  // before backend_: a voice playing it stops first
    mutable std::unique_ptr<BackendData> backend_;
};

}  // namespace engine
