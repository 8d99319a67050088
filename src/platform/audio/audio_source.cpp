#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace engine {

// A source can outlive its world's frames (torn down with the world) but never its sound.
AudioSource::~AudioSource() { Stop(); }

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : std::clamp(static_cast<float>(volume), 0.0f, 1.0f); }

void AudioSource::ApplyVolume() {
    if (voice_ != 0) AudioDevice::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    Stop();
    if (!clip || clip->frameCount() == 0 || IsDestroyed()) return;
    playing_ = clip;
    looping_ = loop;
    startedAt_ = world().time().unscaledTime;
    voice_ = AudioDevice::Current().Start(*playing_, group, EffectiveVolume(), looping_);
}

void AudioSource::Stop() {
    if (voice_ != 0) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
    playing_.reset();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || IsDestroyed()) return false;
    if (voice_ != 0) return AudioDevice::Current().IsPlaying(voice_);
    // Nothing audible was started: keep the clip's time, which the game's time scale does not stretch.
    return looping_ || world().time().unscaledTime - startedAt_ < playing_->length();
}

void AudioSource::Start() {
    started_ = true;
    if (playOnAwake && !isPlaying()) Play();
}

void AudioSource::OnEnable() {
    if (started_ && playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
