/*
 * Mixes a score into sound one slice at a time and turns it into 16-bit samples. ScorePlayer keeps
 * a cursor and a list of sounding voices for each part; MusicStream passes the player's dry mix
 * and sends through the echo, then the room, then the gain. The constructor makes several passes
 * over the loop to find the effect states at frame 0 and the gain, and Render then starts each
 * round from those saved states. The player must be sought before a pass, because its voices only
 * run forward.
 */
#include "presentation/sound/music_stream.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "presentation/sound/mastering.hpp"
#include "presentation/sound/music_effects.hpp"

namespace marblix {

namespace {

// Builds a fresh voice at its first frame; a voice joined midway is brought forward by playing and
// dropping frames.
std::variant<ToneVoice, NoiseVoice> VoiceOf(const ScoreNote& note) {
    if (const auto* tone = std::get_if<ToneParams>(&note.sound)) return ToneVoice(*tone);
    return NoiseVoice(std::get<NoiseParams>(note.sound));
}

}  // namespace

// No block is loaded yet (have and used are both 0), so the first Play asks the voice for one.
ScorePlayer::Sounding::Sounding(std::size_t note_, const ScoreNote& from_)
    : note(note_), delay(0), voice(VoiceOf(from_)) {}

// Copies from the voice's current block and fetches another when it is used up, so slice borders
// need not match block borders. A note that ends exactly at to_ still returns true; the next call
// gets an empty block and returns false.
bool ScorePlayer::Sounding::Play(float* left_, float* right_, std::size_t from_, std::size_t to_) {
    while (from_ < to_) {
        if (used == have) {
            have = std::visit([&](auto& v) { return v.NextBlock(left.data(), right.data()); }, voice);
            used = 0;
            if (have == 0) return false;
        }
        const std::size_t take = std::min(to_ - from_, have - used);
        // Without buffers the frames are still consumed, which is how Seek moves a voice forward.
        if (left_) {
            // The same additions, in the same order per frame, as adding the whole note at once.
            for (std::size_t k = 0; k < take; ++k) {
                left_[from_ + k] += left[used + k];
                right_[from_ + k] += right[used + k];
            }
        }
        from_ += take;
        used += take;
    }
    return true;
}

ScorePlayer::ScorePlayer(const MusicScore& score) : score_(score), parts_(score.parts.size()) {
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const auto& notes = score.parts[p].notes;
        auto& order = parts_[p].byStart;
        order.resize(notes.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Mix starts notes by walking this order with a cursor, so it can stop at the first note
        // beyond the slice. The notes themselves stay in written order.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return notes[a].start < notes[b].start; });
    }
}

void ScorePlayer::Seek(std::size_t frame_) {
    const std::size_t n = score_.frames;
    // An empty loop has no frame to wrap to, and the modulo would divide by zero.
    position_ = n == 0 ? 0 : frame_ % n;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const auto& notes = score_.parts[p].notes;
        Part& part = parts_[p];
        part.sounding.clear();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const std::size_t start = notes[i].start, length = notes[i].Frames();
            // Sounding since earlier in this round, or since the end of the last one. (No note is
            // longer than the loop, so never both.)
            std::size_t into = 0;
            // A note starting exactly at position_ is not taken here; the cursor below starts it,
            // so it is not heard twice.
            if (start < position_ && position_ < start + length) {
                into = position_ - start;
            } else if (start + length > n + position_) {
                // With a loop of 1000 frames, a note at 900 lasting 300 and a seek to 50, the note
                // ends at 1200, past 1050, and is 150 frames in.
                into = n + position_ - start;
            } else {
                continue;
            }
            part.sounding.emplace_back(i, notes[i]);
            part.sounding.back().Play(nullptr, nullptr, 0, into);
        }
        // The first note starting at or after the position, so delay in Mix cannot go below zero.
        part.next = static_cast<std::size_t>(
            std::lower_bound(part.byStart.begin(), part.byStart.end(), position_,
                             [&](std::size_t i, std::size_t at) { return notes[i].start < at; }) -
            part.byStart.begin());
    }
}

void ScorePlayer::OnlyEchoedParts(bool only) { onlyEchoed_ = only; }

void ScorePlayer::Mix(std::size_t count, float* mixLeft, float* mixRight, float* reverbSend, float* echoSend) {
    count = std::min({count, SLICE, score_.frames - position_});
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        // A skipped part's cursor and voices stand still, which is why a Seek must follow when the
        // others return.
        if (onlyEchoed_ && !(score_.parts[p].levels.echo != 0.0f)) continue;
        const auto& notes = score_.parts[p].notes;
        Part& part = parts_[p];
        for (; part.next < part.byStart.size() && notes[part.byStart[part.next]].start < position_ + count;
             ++part.next) {
            const std::size_t i = part.byStart[part.next];
            // Inserts by note index, not by start time, to keep the summing order. If the same
            // note is still ringing from the last round, the new one goes after it.
            auto at = std::upper_bound(part.sounding.begin(), part.sounding.end(), i,
                                       [](std::size_t note, const Sounding& s) { return note < s.note; });
            at = part.sounding.emplace(at, i, notes[i]);
            at->delay = notes[i].start - position_;
        }
        std::fill_n(partLeft_.begin(), count, 0.0f);
        std::fill_n(partRight_.begin(), count, 0.0f);
        std::erase_if(part.sounding, [&](Sounding& s) {
            // The delay holds only in the slice where the note starts; from then on it plays from
            // the slice's first frame.
            const std::size_t from = std::exchange(s.delay, 0);
            return !s.Play(partLeft_.data(), partRight_.data(), from, count);
        });
        const MixLevels& levels = score_.parts[p].levels;
        for (std::size_t i = 0; i < count; ++i) {
            SendFrame(levels, partLeft_[i], partRight_[i], mixLeft[i], mixRight[i], reverbSend[i], echoSend[i]);
        }
    }
    position_ += count;
    if (position_ >= score_.frames) {
        position_ = 0;
        // Only the cursors go back. Voices still sounding are kept, so their tails carry on into
        // the next round.
        for (Part& part : parts_) part.next = 0;
    }
}

void MusicStream::MixSlice(std::size_t count) {
    std::fill_n(mixLeft_.begin(), count, 0.0f);
    std::fill_n(mixRight_.begin(), count, 0.0f);
    std::fill_n(reverbSend_.begin(), count, 0.0f);
    std::fill_n(echoSend_.begin(), count, 0.0f);
    player_.Mix(count, mixLeft_.data(), mixRight_.data(), reverbSend_.data(), echoSend_.data());
}

template <class FrameFn>
void MusicStream::Run(std::size_t from, std::size_t to, FrameFn&& frame) {
    // Seeks the player only. The effects keep their state, so two adjoining passes run them
    // without a break.
    player_.Seek(from);
    for (std::size_t at = from; at < to;) {
        const std::size_t count = std::min(ScorePlayer::SLICE, to - at);
        MixSlice(count);
        for (std::size_t i = 0; i < count; ++i) frame(at + i, mixLeft_[i], mixRight_[i], reverbSend_[i], echoSend_[i]);
        at += count;
    }
}

MusicStream::MusicStream(const MusicScore& score)
    : score_(score),
      player_(score),
      echoAtStart_(MusicEcho(score)),
      echo_(echoAtStart_),
      roomAtStart_(MusicRoom(score)),
      room_(roomAtStart_) {
    const std::size_t n = score.frames;
    // An empty loop keeps a gain of 0, and Render answers it with silence.
    if (n == 0) return;
    // The echo as it rings in from the loop's end. Until the room listens, only what feeds the echo
    // needs making (a sum that starts at +0 stays the same when exact zeros are left out of it).
    player_.OnlyEchoedParts(true);
    // A loop shorter than the warm-up is run from its first frame, since the min keeps the
    // subtraction from wrapping below zero.
    Run(n - std::min(n, ECHO_WARMUP_FRAMES), n,
        [&](std::size_t, float, float, float, float es) { RunEcho(echoAtStart_, es); });
    // The room likewise; what it hears at the end includes the echoes of the whole loop.
    echo_ = echoAtStart_;
    const std::size_t roomFrom = n - std::min(n, ROOM_WARMUP_FRAMES);
    Run(0, roomFrom, [&](std::size_t, float, float, float, float es) { RunEcho(echo_, es); });
    player_.OnlyEchoedParts(false);
    Run(roomFrom, n, [&](std::size_t, float ml, float mr, float rs, float es) {
        // The echo goes first because it adds to the reverb send, which the room then takes.
        AddEcho(echo_, es, ml, mr, rs);
        RunRoom(roomAtStart_, rs);
    });
    // The level of the finished loop.
    echo_ = echoAtStart_;
    room_ = roomAtStart_;
    float peak = 0.0f;
    LoudnessMeter loudness;
    Run(0, n, [&](std::size_t, float ml, float mr, float rs, float es) {
        AddEcho(echo_, es, ml, mr, rs);
        AddRoom(room_, rs, ml, mr);
        peak = std::max({peak, std::fabs(ml), std::fabs(mr)});
        loudness.Add(ml, mr);
    });
    // Both effects were run from their starting states, so the gain is measured on the same signal
    // that Render will scale.
    gain_ = LoopGain(peak, loudness.Average());
    Rewind();
}

void MusicStream::Rewind() {
    player_.Seek(0);
    echo_ = echoAtStart_;
    room_ = roomAtStart_;
}

void MusicStream::Render(std::int16_t* out, std::size_t frames) {
    const std::size_t n = score_.frames;
    if (n == 0) {
        std::fill_n(out, frames * 2, std::int16_t{0});
        return;
    }
    while (frames > 0) {
        // Read before mixing, because Mix sets the position back to 0 at the loop's end and the
        // test below would miss it.
        const std::size_t at = player_.Position();
        // Stops at the loop's end so the effects can be reset between rounds: with 100 frames left
        // and 300 asked for, it makes 100, resets, then makes 200.
        const std::size_t count = std::min({ScorePlayer::SLICE, frames, n - at});
        MixSlice(count);
        for (std::size_t i = 0; i < count; ++i) {
            AddEcho(echo_, echoSend_[i], mixLeft_[i], mixRight_[i], reverbSend_[i]);
            AddRoom(room_, reverbSend_[i], mixLeft_[i], mixRight_[i]);
            out[2 * i] = LoopSample(mixLeft_[i], gain_);
            out[2 * i + 1] = LoopSample(mixRight_[i], gain_);
        }
        out += 2 * count;
        frames -= count;
        // Every round of the loop starts with the effects as the first did: it repeats sample for sample.
        if (at + count == n) {
            echo_ = echoAtStart_;
            room_ = roomAtStart_;
        }
    }
}

}  // namespace marblix
