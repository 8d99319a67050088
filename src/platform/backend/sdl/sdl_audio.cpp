// Sound through SDL's audio callback and a mixer of our own: clips play in place from their
// samples, music and effects have voices of their own. Without a sound card the device goes
// silent after one log line. While nothing is heard (muted music, no effect) the output rests and
// costs no CPU; the next sound to be heard starts it again in the same call. (SDL_mixer did this before; its decoders
// pulled fourteen libraries, 2 MB resident and ~5 ms of start-up for nothing: every sound here is synthesised PCM.)
#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <array>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_stream.hpp"
#include "platform/audio/voice_mixer.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {

constexpr int kChunkFrames = 1024;  // about 23 ms of latency

// One opening of the device. A clip that goes away stops its voices, unless the device closed first.
struct Session {
    SDL_AudioDeviceID device = 0;
    VoiceMixer mixer;
};

struct ClipTag final : AudioClip::BackendData {
    ClipTag(const void* s, std::weak_ptr<Session> w) : source(s), session(std::move(w)) {}
    ~ClipTag() override {
        if (auto s = session.lock()) {
            SDL_LockAudioDevice(s->device);
            s->mixer.StopSource(source);
            SDL_UnlockAudioDevice(s->device);
        }
    }
    const void* source;  // the clip's samples or its stream
    std::weak_ptr<Session> session;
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

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override { Close(); }

    bool Open() override {
        if (state_ == State::Open || state_ == State::Resting) return true;
        if (state_ == State::Failed) return false;
        auto session = std::make_shared<Session>();
        if (!StartOutput(*session)) {
            // The subsystem stays up until a quiet moment (AtQuietMoment) or Close: shutting ALSA down
            // waits for its hot-plug thread (up to 0.1 s), which would land in the middle of a frame.
            Log::Info(std::string("Audio ---> no sound device, playing silently: ") + SDL_GetError());
            state_ = State::Failed;
            return false;
        }
        session_ = std::move(session);
        owner_.fill(0);
        state_ = State::Open;
        const char* driver = SDL_GetCurrentAudioDriver();
        Log::Info(std::string("Audio ---> ") + (driver ? driver : "?") + ", " + std::to_string(AudioClip::kSampleRate) +
                  " Hz stereo, " + std::to_string(VoiceMixer::kVoices) + " channels");
        return true;
    }

    void Close() override {
        if (state_ == State::Open || state_ == State::Resting) {
            StopOutput();  // the callback has returned for good
            session_.reset();
            owner_.fill(0);
        }
        QuitSubsystem();
        state_ = State::Closed;
    }

    bool IsSilent() const override { return state_ == State::Failed; }
    bool OutputRunning() const override { return state_ == State::Open; }

    // Nothing heard (no voice, or only voices at no volume such as muted music): the output rests, so
    // no thread wakes for it. Without a device, ALSA's hot-plug thread would go on re-reading the device
    // list every few seconds (9.5 ms of CPU per 10 s) for a device this run never opens; stopping it
    // waits up to 0.1 s, unseen while nothing moves. A failed device stays failed: no later sound tries
    // again.
    void AtQuietMoment() override {
        if (state_ == State::Open) {
            bool audible = false;
            {
                Locked lock(*session_);
                audible = session_->mixer.Audible();
            }
            if (!audible) Rest();
            return;
        }
        if (state_ == State::Failed) QuitSubsystem();
    }

    VoiceId Start(const AudioClip& clip, AudioGroup group, float volume, bool loop) override {
        if ((clip.samples().empty() && !clip.stream()) || !Open()) return 0;
        Tag(clip);
        Locked lock(*session_);
        // A stream's frames go to one voice: one already on it stops (the stream starts over).
        if (clip.stream()) session_->mixer.StopSource(clip.stream());
        const int v = session_->mixer.Pick(group);
        if (AudioStream* stream = clip.stream()) {
            stream->Rewind();
            session_->mixer.PlayStream(v, stream, volume);
        } else {
            session_->mixer.Play(v, clip.samples().data(), clip.samples().size() / 2, volume, loop);
        }
        const VoiceId voice = (++serial_ << 8) | static_cast<VoiceId>(v);
        owner_[static_cast<std::size_t>(v)] = voice;
        lock.Release();
        Wake();
        return voice;
    }

    void Stop(VoiceId voice) override {
        if (int v = Owned(voice); v >= 0) {
            Locked lock(*session_);
            session_->mixer.Stop(v);
            owner_[static_cast<std::size_t>(v)] = 0;
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        const int v = Owned(voice);
        if (v < 0) return false;
        Locked lock(*session_);
        return session_->mixer.Playing(v);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (int v = Owned(voice); v >= 0) {
            {
                Locked lock(*session_);
                session_->mixer.SetVolume(v, volume);
            }
            Wake();
        }
    }

private:
    // Resting: the voices are kept but no output runs, as nothing would be heard.
    enum class State { Closed, Open, Resting, Failed };

    // While the output rests no callback runs, so the voices need no lock (device 0 locks nothing).
    struct Locked {
        explicit Locked(const Session& s) : device(s.device) { SDL_LockAudioDevice(device); }
        ~Locked() { Release(); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;
        void Release() {
            if (device != 0) SDL_UnlockAudioDevice(device);
            device = 0;
        }
        SDL_AudioDeviceID device;
    };

    // Opens the output for the session's mixer and lets it play.
    bool StartOutput(Session& s) {
        [[maybe_unused]] AlsaQuiet quiet;  // a guard: ALSA prints no errors while it is in scope
#ifdef __EMSCRIPTEN__
        if (s.device != 0) {  // the page's audio was only suspended
            SDL_PauseAudioDevice(s.device, 0);
            SetPageAudioResting(false);
            return true;
        }
#endif
        if (!subsystemUp_) subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_AudioSpec want{};
        want.freq = AudioClip::kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = static_cast<Uint8>(AudioClip::kChannels);
        want.samples = kChunkFrames;
        want.callback = &SdlAudioDevice::Fill;
        want.userdata = &s;
        // No format changes allowed: SDL converts if the card wants another, so clips stay raw samples.
        s.device = subsystemUp_ ? SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0) : 0;
        if (s.device == 0) return false;
        SDL_PauseAudioDevice(s.device, 0);
        return true;
    }

    void StopOutput() {
        if (session_->device != 0) SDL_CloseAudioDevice(session_->device);
        session_->device = 0;
    }

    // On the desktop the device closes (its thread ends) and so does the subsystem (ALSA's hot-plug
    // thread with it); in the browser the device pauses and the page suspends its audio context.
    void Rest() {
#ifdef __EMSCRIPTEN__
        SDL_PauseAudioDevice(session_->device, 1);
        SetPageAudioResting(true);
#else
        StopOutput();
        QuitSubsystem();
#endif
        state_ = State::Resting;
    }

    // After a change that may be heard: a resting output starts again at once, so the sound is not late.
    void Wake() {
        if (state_ != State::Resting || !session_->mixer.Audible()) return;
        if (StartOutput(*session_)) {
            state_ = State::Open;
            return;
        }
        Log::Info(std::string("Audio ---> the sound device did not open again, playing silently: ") + SDL_GetError());
        session_.reset();
        owner_.fill(0);
        state_ = State::Failed;
    }

    void QuitSubsystem() {
        if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }

#ifdef __EMSCRIPTEN__
    // The page (audio.js) suspends the audio context while the game rests it or the page is hidden.
    static void SetPageAudioResting(bool resting) {
        EM_ASM(
            {
                if (Module['marblixAudioResting']) Module['marblixAudioResting']($0);
            },
            resting ? 1 : 0);
    }
#endif

    static void SDLCALL Fill(void* userdata, Uint8* stream, int len) {
        auto* s = static_cast<Session*>(userdata);
        s->mixer.Mix(reinterpret_cast<std::int16_t*>(stream),
                     static_cast<std::size_t>(len) / (2 * sizeof(std::int16_t)));
    }

    // The voice still carrying this sound, or -1 once another sound took it over or the device closed.
    int Owned(VoiceId voice) const {
        if ((state_ != State::Open && state_ != State::Resting) || voice == 0) return -1;
        const int v = static_cast<int>(voice & 0xFF);
        return v < VoiceMixer::kVoices && owner_[static_cast<std::size_t>(v)] == voice ? v : -1;
    }

    // The clip's samples play in place (its stream is pulled): when the clip goes, its voices stop first.
    void Tag(const AudioClip& clip) {
        auto* tag = dynamic_cast<ClipTag*>(clip.backendData());
        if (tag && !tag->session.expired() && tag->session.lock() == session_) return;
        const void* source = clip.stream() ? static_cast<const void*>(clip.stream()) : clip.samples().data();
        clip.SetBackendData(std::make_unique<ClipTag>(source, session_));
    }

    State state_ = State::Closed;
    bool subsystemUp_ = false;
    std::shared_ptr<Session> session_;
    std::array<VoiceId, VoiceMixer::kVoices> owner_{};
    static inline VoiceId serial_ = 0;  // shared by every device, so a voice never matches another's
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace engine
