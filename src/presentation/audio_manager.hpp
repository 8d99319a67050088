#pragma once
// Background music and sound effects, and the two mute switches kept in the preference store.
// Scenes do not call it for sounds: they raise cues (presentation/raise_sound.hpp).
// Every effect is synthesised the first time it is played, so start-up does not pay for sounds
// nobody hears; music is made while it plays (MusicFeed).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/sound/sound_cue.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace marblix {

class AudioManager : public SingletonMono<AudioManager> {
public:
    engine::AudioSource* buttonClick = nullptr;
    engine::AudioSource* matchingSound = nullptr;
    engine::AudioSource* playClick = nullptr;
    engine::AudioSource* playSlide = nullptr;
    engine::AudioSource* closeClick = nullptr;
    engine::AudioSource* ballAppear = nullptr;
    engine::AudioSource* ballMove = nullptr;
    engine::AudioSource* purchased = nullptr;
    engine::AudioSource* score = nullptr;
    engine::AudioSource* popup = nullptr;
    engine::AudioSource* pwBomb = nullptr;
    engine::AudioSource* pwUndo = nullptr;
    engine::AudioSource* pwHammer = nullptr;
    engine::AudioSource* pwTNT = nullptr;
    engine::AudioSource* coin = nullptr;
    engine::AudioSource* bonus = nullptr;
    engine::AudioSource* wrongMove = nullptr;
    std::vector<engine::AudioSource*> BGMs;  // 0 Home, 1 the play scenes
    int currentBGM = 0;

    static constexpr float MUSIC_VOLUME = 0.8f;

    // Bumped by every write of a mute switch, so displays of them can refresh only when needed.
    int muteChanges = 0;

    // Read from and written to the store on every access.
    bool isSoundMuted() const;
    void isSoundMuted(bool value);
    bool isMusicMuted() const;
    void isMusicMuted(bool value);

    // What a cue sounds like is in SoundCueTable(); game code raises cues through RaiseSound.
    void Play(SoundCue cue_);

    void PlayBGM(int index_);

    void Awake() override;

private:
    // The playing track at the volume the switch and an advert allow.
    void ApplyMusicVolume();
    bool _musicSilenced = false;  // an advert plays: no music whatever the switch says
    engine::AudioSource* MakeSource(const char* name_, bool music_);
    void PlayEffect(engine::AudioSource* source_);
    engine::AudioSource* EffectNamed(std::string_view name_) const;
    std::vector<engine::AudioSource*> _effects;
    static void EnsureClip(engine::AudioSource* source_);
    // With a real sound device the track streams from a MusicFeed, made off the main thread a little
    // ahead of the device; with none, a silent clip of the track's length stands in.
    void PrepareMusic(int index_);
};

}  // namespace marblix
