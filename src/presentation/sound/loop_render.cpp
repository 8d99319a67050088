#include "presentation/sound/loop_render.hpp"

#include <algorithm>
#include <vector>

#include "presentation/sound/echo_delay.hpp"
#include "presentation/sound/mastering.hpp"
#include "presentation/sound/music_effects.hpp"
#include "presentation/sound/room_reverb.hpp"
#include "presentation/sound/stereo_buffer.hpp"
#include "presentation/sound/tone_cache.hpp"

namespace marblix {
namespace {

// Parts are rendered one after another into a scratch bus, then moved into the dry mix and the
// (mono) effect sends, so few loop-length buffers exist at a time.
class LoopMixer {
public:
    explicit LoopMixer(std::size_t frames)
        : mix_(frames, true), part_(frames, true), reverbSend_(frames, 0.0f), echoSend_(frames, 0.0f) {}

    StereoBuffer& Part() { return part_; }

    void Commit(const MixLevels& levels) {
        auto& pl = part_.Left();
        auto& pr = part_.Right();
        auto& ml = mix_.Left();
        auto& mr = mix_.Right();
        for (std::size_t i = 0; i < pl.size(); ++i)
            SendFrame(levels, pl[i], pr[i], ml[i], mr[i], reverbSend_[i], echoSend_[i]);
        part_.Left().assign(pl.size(), 0.0f);
        part_.Right().assign(pr.size(), 0.0f);
    }

    PcmClip Finish(const MusicScore& score) {
        const std::size_t n = mix_.Frames();
        auto& ml = mix_.Left();
        auto& mr = mix_.Right();
        // Each effect first runs over the loop's end, so its tail rings on into the start exactly
        // as it will when the loop repeats. Echoes also feed the room, so they sit in one space.
        EchoDelay echo = MusicEcho(score);
        for (std::size_t i = n - std::min(n, ECHO_WARMUP_FRAMES); i < n; ++i) RunEcho(echo, echoSend_[i]);
        for (std::size_t i = 0; i < n; ++i) AddEcho(echo, echoSend_[i], ml[i], mr[i], reverbSend_[i]);
        RoomReverb room = MusicRoom(score);
        for (std::size_t i = n - std::min(n, ROOM_WARMUP_FRAMES); i < n; ++i) RunRoom(room, reverbSend_[i]);
        for (std::size_t i = 0; i < n; ++i) AddRoom(room, reverbSend_[i], ml[i], mr[i]);
        return FinishLoop(mix_);
    }

private:
    StereoBuffer mix_, part_;
    std::vector<float> reverbSend_, echoSend_;
};

}  // namespace

PcmClip RenderLoop(const MusicScore& score_) {
    LoopMixer mixer(score_.frames);
    ToneCache tones;
    for (const ScorePart& part : score_.parts) {
        for (const ScoreNote& note : part.notes) {
            if (const auto* tone = std::get_if<ToneParams>(&note.sound)) {
                tones.AddAt(mixer.Part(), note.start, *tone);
            } else {
                AddNoiseAt(mixer.Part(), note.start, std::get<NoiseParams>(note.sound));
            }
        }
        mixer.Commit(part.levels);
    }
    return mixer.Finish(score_);
}

}  // namespace marblix
