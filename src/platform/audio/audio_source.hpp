#pragma once
// Plays one clip at a time on the current audio device. On the silent device it still keeps state:
// a sound counts as playing for its clip's length in real (unscaled) time, or until stopped.
#include <memory>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_group.hpp"
#include "platform/core/component.hpp"

namespace engine {

class AudioSource;

// A value whose assignment reaches the sound already playing at once (muting must not let a frame
// of music through).
template <class T>
class LiveSetting {
public:
    LiveSetting(AudioSource& owner, T value) : owner_(owner), value_(value) {}
    LiveSetting(const LiveSetting&) = delete;  // `auto v = source->volume` must read a value, not alias
    LiveSetting& operator=(T value);
    LiveSetting& operator=(const LiveSetting& other) { return *this = static_cast<T>(other); }
    operator T() const { return value_; }

private:
    AudioSource& owner_;
    T value_;
};

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    LiveSetting<float> volume{*this, 1.0f};  // 0..1
    LiveSetting<bool> mute{*this, false};    // plays on at volume 0
    bool loop = false;                       // read when Play starts the sound
    bool playOnAwake = false;                // play when the object starts and each time it is enabled again
    AudioGroup group = AudioGroup::Effects;

    // From the start, also when already playing. Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class T>
    friend class LiveSetting;
    float EffectiveVolume() const;
    void ApplyVolume();

    std::shared_ptr<AudioClip> playing_;  // kept alive while its sound may still be heard
    VoiceId voice_ = 0;
    double startedAt_ = 0;  // unscaled world time of Play
    bool looping_ = false;
    bool started_ = false;
};

template <class T>
LiveSetting<T>& LiveSetting<T>::operator=(T value) {
    value_ = value;
    owner_.ApplyVolume();
    return *this;
}

}  // namespace engine
