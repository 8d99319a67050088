/*
 * Collects notes into parts, and parts into the score of a fixed-length loop. Tone and Noise queue
 * notes, EndPart closes the queue into a part with its own mix levels, and Finish moves the whole
 * score out, leaving the writer spent.
 */
#include "presentation/sound/music_score.hpp"

#include <stdexcept>
#include <utility>

#include "presentation/sound/envelope.hpp"

namespace marblix {

std::size_t ScoreNote::Frames() const {
    return std::visit([](const auto& p) { return EnvelopeGenerator(p.envelope, p.gate).LengthFrames(); }, sound);
}

ScoreWriter::ScoreWriter(std::size_t frames_) { score_.frames = frames_; }

std::size_t ScoreWriter::At(double seconds_) const {
    // Starts past the end wrap round: frame 1050 of a 1000-frame loop becomes 50.
    return score_.frames == 0 ? 0 : StartFrame(seconds_) % score_.frames;
}

void ScoreWriter::Tone(double seconds_, const ToneParams& params_) { notes_.push_back({At(seconds_), params_}); }

void ScoreWriter::Noise(double seconds_, const NoiseParams& params_) { notes_.push_back({At(seconds_), params_}); }

void ScoreWriter::EndPart(const MixLevels& levels_) {
    // A note longer than the loop would overlap itself on every repeat; no track has one.
    for (const auto& n : notes_) {
        if (n.Frames() > score_.frames) throw std::invalid_argument("a note is longer than its loop");
    }
    score_.parts.push_back({levels_, std::move(notes_)});
    // A moved-from vector has unspecified contents, so this makes sure the next part starts empty.
    notes_.clear();
}

MusicScore ScoreWriter::Finish(float roomSize_, float echoSeconds_, float echoFeedback_) {
    if (!notes_.empty()) EndPart({.dry = 1.0f, .reverb = 0.0f, .echo = 0.0f});
    score_.roomSize = roomSize_;
    score_.echoSeconds = echoSeconds_;
    score_.echoFeedback = echoFeedback_;
    return std::move(score_);
}

}  // namespace marblix
