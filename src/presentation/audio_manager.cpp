#include "presentation/audio_manager.hpp"

#include <map>
#include <memory>
#include <string>

#include "presentation/sound/music_feed.hpp"
#include "presentation/sound/pcm_clip.hpp"
#include "presentation/sound/sound_cue_table.hpp"
#include "presentation/sound/sound_library.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/store/preference_store.hpp"
#include "ui/global_data.hpp"

namespace marblix {

namespace {
constexpr const char* kSoundMuted = "SOUND_MUTED";
constexpr const char* kMusicMuted = "MUSIC_MUTED";

// Clips outlive the scene's manager: a sound rendered once is never rendered again.
std::map<std::string, std::shared_ptr<engine::AudioClip>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> cache;
    return cache;
}

// Returns the cached clip or renders it now, before returning, so the first play of a sound bears
// the cost. A name with no renderer gives null and leaves the cache as it was.
std::shared_ptr<engine::AudioClip> Render(const std::string& name_, SoundRenderer render_) {
    auto& cache = ClipCache();
    if (auto it = cache.find(name_); it != cache.end()) return it->second;
    if (!render_) return nullptr;
    PcmClip pcm = render_();
    auto clip = std::make_shared<engine::AudioClip>(name_, std::move(pcm.samples), pcm.channels, pcm.sampleRate);
    cache[name_] = clip;
    return clip;
}
}  // namespace

// Puts the source on a child object named after the sound. Music loops at MUSIC_VOLUME; effects
// play once at full volume.
engine::AudioSource* AudioManager::MakeSource(const char* name_, bool music_) {
    engine::GameObject* obj = world().CreateObject(name_, &gameObject());
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->group = music_ ? engine::AudioGroup::Music : engine::AudioGroup::Effects;
    src->loop = music_;
    src->volume = music_ ? MUSIC_VOLUME : 1.0f;
    return src;
}

void AudioManager::Awake() {
    // One manager for the whole run, so the music plays on across scene changes.
    if (!KeepAcrossScenes(*this)) return;
    buttonClick = MakeSource("buttonClick", false);
    matchingSound = MakeSource("matchingSound", false);
    playClick = MakeSource("playClick", false);
    playSlide = MakeSource("playSlide", false);
    closeClick = MakeSource("closeClick", false);
    ballAppear = MakeSource("ballAppear", false);
    ballMove = MakeSource("ballMove", false);
    purchased = MakeSource("purchased", false);
    score = MakeSource("score", false);
    popup = MakeSource("popup", false);
    pwBomb = MakeSource("pwBomb", false);
    pwUndo = MakeSource("pwUndo", false);
    pwHammer = MakeSource("pwHammer", false);
    pwTNT = MakeSource("pwTNT", false);
    coin = MakeSource("coin", false);
    bonus = MakeSource("bonus", false);
    wrongMove = MakeSource("wrongMove", false);
    _effects = {buttonClick, matchingSound, playClick, playSlide, closeClick, ballAppear, ballMove, purchased, score,
                popup,       pwBomb,        pwUndo,    pwHammer,  pwTNT,      coin,       bonus,    wrongMove};
    BGMs = {MakeSource("bgmHome", true), MakeSource("bgmPlay", true)};
}

void AudioManager::EnsureClip(engine::AudioSource* source_) {
    if (!source_ || source_->clip) return;
    const std::string& name = source_->gameObject().name;
    source_->clip = Render(name, FindSoundEffect(name));
}

bool AudioManager::isSoundMuted() const { return engine::PreferenceStore::Shared().GetInt(kSoundMuted, 0) != 0; }
void AudioManager::isSoundMuted(bool value) {
    engine::PreferenceStore::Shared().SetInt(kSoundMuted, value ? 1 : 0);
    ++muteChanges;
}
bool AudioManager::isMusicMuted() const { return engine::PreferenceStore::Shared().GetInt(kMusicMuted, 0) != 0; }

void AudioManager::isMusicMuted(bool value) {
    engine::PreferenceStore::Shared().SetInt(kMusicMuted, value ? 1 : 0);
    ++muteChanges;
    ApplyMusicVolume();
}

void AudioManager::ApplyMusicVolume() {
    if (currentBGM >= 0 && currentBGM < static_cast<int>(BGMs.size()) && BGMs[static_cast<std::size_t>(currentBGM)])
        BGMs[static_cast<std::size_t>(currentBGM)]->volume = _musicSilenced || isMusicMuted() ? 0.0f : MUSIC_VOLUME;
}

void AudioManager::PlayEffect(engine::AudioSource* source_) {
    if (!source_ || isSoundMuted()) return;
    EnsureClip(source_);
    source_->Play();
}

engine::AudioSource* AudioManager::EffectNamed(std::string_view name_) const {
    for (engine::AudioSource* source : _effects)
        if (source && source->gameObject().name == name_) return source;
    return nullptr;
}

void AudioManager::Play(SoundCue cue_) {
    const CueSound* sound = SoundForCue(cue_);
    if (!sound) return;
    if (sound->playback == CuePlayback::SilenceMusic || sound->playback == CuePlayback::RestoreMusic) {
        // Not through the switch: a run that ends during the video keeps the player's choice, and a
        // track started meanwhile stays silent too.
        _musicSilenced = sound->playback == CuePlayback::SilenceMusic;
        ApplyMusicVolume();
        return;
    }
    if (sound->playback == CuePlayback::Music) {
        const auto tracks = MusicTracks();
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (tracks[i].name == sound->clip) PlayBGM(static_cast<int>(i));
        return;
    }
    engine::AudioSource* source = EffectNamed(sound->clip);
    if (!source) return;
    switch (sound->playback) {
        case CuePlayback::Effect: PlayEffect(source); break;
        case CuePlayback::EffectUnlessPlaying:
            if (!source->isPlaying()) PlayEffect(source);
            break;
        case CuePlayback::StopEffect:
            if (source->isPlaying()) source->Stop();
            break;
        case CuePlayback::Music:
        case CuePlayback::SilenceMusic:
        case CuePlayback::RestoreMusic: break;
    }
}

void AudioManager::PrepareMusic(int index_) {
    engine::AudioSource* track = BGMs[static_cast<std::size_t>(index_)];
    if (track->clip) return;
    const std::string name = track->gameObject().name;
    if (auto it = ClipCache().find(name); it != ClipCache().end()) {
        track->clip = it->second;
        return;
    }
    const MusicEntry* music = FindMusicTrack(index_);
    if (!music) return;
    const double seconds = music->seconds;
    engine::AudioDevice& device = engine::AudioDevice::Current();
    // With no device to stream to, the silent clip keeps the track's length. It is not cached, so
    // it stays with this source alone.
    if (!device.Open() || device.IsSilent()) {
        track->clip = engine::AudioClip::Silence(name, seconds);
        return;
    }
    track->clip = engine::AudioClip::Streamed(name, std::make_shared<MusicFeed>(index_), seconds);
    ClipCache()[name] = track->clip;
}

// The old track stops before the new index is stored, because currentBGM is the only record of
// which track to stop or set the volume of. An index outside BGMs changes nothing.
void AudioManager::PlayBGM(int index_) {
    if (index_ < 0 || index_ >= static_cast<int>(BGMs.size())) return;
    if (currentBGM >= 0 && currentBGM < static_cast<int>(BGMs.size()))
        BGMs[static_cast<std::size_t>(currentBGM)]->Stop();
    currentBGM = index_;
    engine::AudioSource* track = BGMs[static_cast<std::size_t>(index_)];
    // The volume is applied below, before the first frame is heard.
    PrepareMusic(index_);
    track->Play();
    ApplyMusicVolume();
}

}  // namespace marblix
