#pragma once
// The process-wide sound output. The app picks one at start-up: the SDL mixer (which falls back to
// silence when there is no sound card) or the silent one for tests and headless runs.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_group.hpp"

namespace engine {

class AudioClip;

// One sound started on the device; 0 is none.
using VoiceId = std::uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Make the SDL mixer current. Cheap: the sound device opens on the first play or on Open().
    static AudioDevice& OpenSdl();
    // Make the silent device current (no SDL at all).
    static AudioDevice& OpenSilent();
    // Make any device current (tests record what sources ask for; other platforms bring their own).
    static AudioDevice& Install(std::unique_ptr<AudioDevice> device);
    // The current device; the silent one until the app picks another.
    static AudioDevice& Current();

    // Opens the output now; false when it cannot (then it stays silent, after one log line).
    virtual bool Open() = 0;
    // Stops every sound and releases the output; a later play opens it again.
    virtual void Close() = 0;
    // True when nothing will be heard: the silent device, or a sound device that failed to open.
    virtual bool IsSilent() const = 0;
    // Called when nothing moves on screen (before the loop sleeps, and again each time it wakes
    // without a frame to run): a device whose sounds are all silent or over lets its output rest until
    // the next sound is to be heard (that sound starts it again at once); a device that found no output
    // lets go of what it still holds. Either may take a moment.
    virtual void AtQuietMoment() {}
    // The output is taking sound now (the desktop's audio thread, the page's audio context). False on
    // the silent device and while the output rests.
    virtual bool OutputRunning() const { return false; }

    // Used by AudioSource. Start returns 0 when nothing was started (silent, empty clip, no channel);
    // the source then keeps time itself.
    virtual VoiceId Start(const AudioClip& clip, AudioGroup group, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
