/*
 * Keeps the one current output device in a single slot and replaces it on request. Every way of
 * choosing a device goes through the same install step, while asking for the current one fills an
 * empty slot with the silent device, so callers always get a usable reference. That reference
 * holds only until the next install, which destroys the old device.
 */
#include "platform/audio/audio_device.hpp"

#include <memory>

namespace engine {

namespace {

// Starts nothing: sources keep time themselves, so a sound "plays" for its clip's length.
class SilentAudioDevice final : public AudioDevice {
public:
    bool Open() override { return false; }
    void Close() override {}
    bool IsSilent() const override { return true; }
    VoiceId Start(const AudioClip&, AudioGroup, float, bool) override { return 0; }
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void SetVolume(VoiceId, float) override {}
};

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

// Defined in the SDL backend.
std::unique_ptr<AudioDevice> MakeSdlAudioDevice();

AudioDevice& AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    auto& slot = Installed();
    // The old device is closed while it still exists, before the assignment destroys it. A null
    // argument installs the silent device, so the slot is never left empty here.
    if (slot) slot->Close();
    slot = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    return *slot;
}

AudioDevice& AudioDevice::OpenSdl() { return Install(MakeSdlAudioDevice()); }

AudioDevice& AudioDevice::OpenSilent() { return Install(std::make_unique<SilentAudioDevice>()); }

AudioDevice& AudioDevice::Current() {
    auto& slot = Installed();
    if (!slot) slot = std::make_unique<SilentAudioDevice>();
    return *slot;
}

}  // namespace engine
