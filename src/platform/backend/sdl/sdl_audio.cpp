// Sound through SDL_mixer: clips become mixer chunks over their own samples; music and effects
// have channels of their own. Without a sound card the device goes silent after one log line.
#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {

constexpr int kMusicChannels = 2;   // the track that plays and the one that takes over
constexpr int kChannels = 24;       // the rest are for effects, which overlap freely
constexpr int kMusicTag = 1;
constexpr int kEffectTag = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency

// Which opening of the mixer a chunk belongs to; a chunk outlives neither the clip nor the opening.
struct Session {
    bool open = true;
};

struct ChunkData final : AudioClip::BackendData {
    ChunkData(Mix_Chunk* c, std::shared_ptr<Session> s) : chunk(c), session(std::move(s)) {}
    ~ChunkData() override {
        // Freeing stops the channels that still play it; after the mixer closed only the record is left.
        if (session->open)
            Mix_FreeChunk(chunk);
        else
            SDL_free(chunk);
    }
    Mix_Chunk* chunk;
    std::shared_ptr<Session> session;
};

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA prints its own complaints to stderr when there is no card. While opening, send them nowhere:
// the one line we log says all there is to say. SDL loads the same library, so the handler is shared.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Only worth it when SDL may pick ALSA at all.
bool MayUseAlsa() {
    const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
    return !wanted || !*wanted || SDL_strcasestr(wanted, "alsa") != nullptr;
}

class AlsaQuiet {
public:
    AlsaQuiet() : lib_(MayUseAlsa() ? dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL) : nullptr) {
        if (lib_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&QuietAlsa);
    }
    ~AlsaQuiet() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's default again
        if (lib_) dlclose(lib_);
    }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* lib_;
    SetHandler setHandler_ = nullptr;
};
#else
struct AlsaQuiet {};
#endif

int MixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::fmin(volume, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override { Close(); }

    bool Open() override {
        if (state_ == State::Open) return true;
        if (state_ == State::Failed) return false;
        AlsaQuiet quiet;
        subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No format changes allowed: SDL converts if the card wants another, so chunks can be raw samples.
        if (!subsystemUp_ || Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels,
                                                 kChunkFrames, nullptr, 0) != 0) {
            // The subsystem stays up until Close: shutting ALSA down waits for its hot-plug thread
            // (up to 0.1 s), which would land in the middle of a frame.
            Log::Info(std::string("Audio ---> no sound device, playing silently: ") + SDL_GetError());
            state_ = State::Failed;
            return false;
        }
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(kMusicChannels);  // Mix_PlayChannel(-1) never takes a music channel
        Mix_GroupChannels(0, kMusicChannels - 1, kMusicTag);
        Mix_GroupChannels(kMusicChannels, kChannels - 1, kEffectTag);
        owner_.fill(0);
        session_ = std::make_shared<Session>();
        state_ = State::Open;
        const char* driver = SDL_GetCurrentAudioDriver();
        Log::Info(std::string("Audio ---> ") + (driver ? driver : "?") + ", " +
                  std::to_string(AudioClip::kSampleRate) + " Hz stereo, " + std::to_string(kChannels) +
                  " channels");
        return true;
    }

    void Close() override {
        if (state_ == State::Open) {
            Mix_HaltChannel(-1);
            session_->open = false;
            session_.reset();
            Mix_CloseAudio();
            owner_.fill(0);
        }
        if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
        state_ = State::Closed;
    }

    bool IsSilent() const override { return state_ == State::Failed; }

    VoiceId Start(const AudioClip& clip, AudioGroup group, float volume, bool loop) override {
        if (clip.samples().empty() || !Open()) return 0;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return 0;
        const int tag = group == AudioGroup::Music ? kMusicTag : kEffectTag;
        int channel = Mix_GroupAvailable(tag);
        if (channel < 0) channel = Mix_GroupOldest(tag);  // all busy: the oldest sound gives way
        if (channel < 0 || channel >= kChannels) return 0;
        Mix_Volume(channel, MixerVolume(volume));  // before playing, so no blip at the old volume
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        const VoiceId voice = (++serial_ << 8) | static_cast<VoiceId>(channel);
        owner_[channel] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override {
        if (int ch = Owned(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            owner_[ch] = 0;
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        const int ch = Owned(voice);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (int ch = Owned(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
    }

private:
    enum class State { Closed, Open, Failed };

    // The channel still carrying this voice, or -1 once another sound took it over or the mixer closed.
    int Owned(VoiceId voice) const {
        if (state_ != State::Open || voice == 0) return -1;
        const int ch = static_cast<int>(voice & 0xFF);
        return ch < kChannels && owner_[ch] == voice ? ch : -1;
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        auto* data = dynamic_cast<ChunkData*>(clip.backendData());
        if (data && data->session == session_) return data->chunk;
        // The chunk plays the clip's samples in place; the clip keeps them for as long as the chunk lives.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.samples().data()));
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip.samples().size() * sizeof(std::int16_t)));
        if (!chunk) {
            Log::Error("Audio ---> cannot prepare \"" + clip.name() + "\": " + Mix_GetError());
            return nullptr;
        }
        clip.SetBackendData(std::make_unique<ChunkData>(chunk, session_));
        return chunk;
    }

    State state_ = State::Closed;
    bool subsystemUp_ = false;
    std::shared_ptr<Session> session_;
    std::array<VoiceId, kChannels> owner_{};
    static inline VoiceId serial_ = 0;  // shared by every device, so a voice never matches another's
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace engine
