#pragma once
// A music loop made while it plays, a slice at a time: only the notes sounding now exist, some
// kilobytes of state instead of a loop-length mix (RenderLoop needs tens of megabytes). Before the
// first slice the loop is run through once to learn what a whole render knows beforehand: how the
// echo and the room ring in from the loop's end, and the level of the whole loop. After that the
// slices are exactly RenderLoop's samples, however they are cut, and the loop repeats for ever.
#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "presentation/sound/echo_delay.hpp"
#include "presentation/sound/music_score.hpp"
#include "presentation/sound/room_reverb.hpp"
#include "presentation/sound/voice.hpp"

namespace marblix {

// The score's notes, mixed slice by slice into the dry mix and the effect sends.
class ScorePlayer {
public:
    static constexpr std::size_t SLICE = 1024;  // frames mixed at a time, at most

    explicit ScorePlayer(const MusicScore& score);
    // To this frame of the loop, with every note already sounding there (also those rung on from
    // the loop's end) taken to where it is.
    void Seek(std::size_t frame_);
    std::size_t Position() const { return position_; }
    // Mixes the next `count` frames (at most SLICE, not past the loop's end) over the four buffers,
    // then moves on, to the loop's start again after its end.
    void Mix(std::size_t count, float* mixLeft, float* mixRight, float* reverbSend, float* echoSend);
    // Only the parts sent to the echo (or all again): what the echo hears is the same without the
    // others, which add exact zeros to its send. Seek after changing this.
    void OnlyEchoedParts(bool only);

private:
    struct Sounding {
        std::size_t note;   // index in its part
        std::size_t delay;  // frames into the slice before it starts
        std::variant<ToneVoice, NoiseVoice> voice;
        std::array<float, ToneVoice::BLOCK> left{}, right{};
        std::size_t have = 0, used = 0;  // frames in the block, frames of it already heard

        Sounding(std::size_t note_, const ScoreNote& from_);
        // Adds frames of the note to [from, to) of the part's buffers (or drops them without
        // buffers); false once the note is over.
        bool Play(float* left_, float* right_, std::size_t from_, std::size_t to_);
    };
    struct Part {
        std::vector<std::size_t> byStart;  // note indices in order of their start
        std::size_t next = 0;              // first in byStart not yet started in this round
        std::vector<Sounding> sounding;    // in note order, which is the order they are summed in
    };

    const MusicScore& score_;
    std::vector<Part> parts_;
    bool onlyEchoed_ = false;
    std::size_t position_ = 0;
    std::array<float, SLICE> partLeft_{}, partRight_{};
};

class MusicStream {
public:
    // The score must outlive the stream. Runs the loop through once (as long as rendering it whole).
    explicit MusicStream(const MusicScore& score);

    std::size_t LoopFrames() const { return score_.frames; }
    std::size_t Position() const { return player_.Position(); }
    // Back to the loop's first frame.
    void Rewind();
    // The next `frames` frames, interleaved stereo 16-bit like a clip's samples.
    void Render(std::int16_t* out, std::size_t frames);

private:
    // The next `count` frames' dry mix and sends into the slice buffers.
    void MixSlice(std::size_t count);
    // Mixes [from, to) of the loop and hands every frame's dry mix and sends to `frame`.
    template <class FrameFn>
    void Run(std::size_t from, std::size_t to, FrameFn&& frame);

    const MusicScore& score_;
    ScorePlayer player_;
    EchoDelay echoAtStart_, echo_;
    RoomReverb roomAtStart_, room_;
    float gain_ = 0.0f;
    std::array<float, ScorePlayer::SLICE> mixLeft_{}, mixRight_{}, reverbSend_{}, echoSend_{};
};

}  // namespace marblix
