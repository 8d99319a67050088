#pragma once
// A music loop written down as notes rather than samples: which sound starts where, in which part,
// how each part is sent to the echo and the room, and what room it is. Rendered whole (RenderLoop) or
// slice by slice while it plays (MusicStream), with the same samples either way.
#include <cstddef>
#include <variant>
#include <vector>

#include "presentation/sound/voice.hpp"

namespace marblix {

struct MixLevels {
    float dry;
    float reverb;
    float echo;
};

struct ScoreNote {
    std::size_t start;  // frame within the loop
    std::variant<ToneParams, NoiseParams> sound;

    std::size_t Frames() const;  // gate + release
};

// Notes are summed in the order they were written, which is what makes the two renderings agree
// to the bit.
struct ScorePart {
    MixLevels levels;
    std::vector<ScoreNote> notes;
};

struct MusicScore {
    std::size_t frames = 0;  // length of the loop
    std::vector<ScorePart> parts;
    float roomSize = 0.8f;
    float echoSeconds = 0.3f;
    float echoFeedback = 0.3f;
};

// Writes a score one part after another. A note past the loop's end starts that much into the loop,
// and one running over the end rings on into the start, as it will when the loop repeats.
class ScoreWriter {
public:
    explicit ScoreWriter(std::size_t frames_);

    void Tone(double seconds_, const ToneParams& params_);
    void Noise(double seconds_, const NoiseParams& params_);
    // The notes written since the last part make one part, mixed at these levels.
    void EndPart(const MixLevels& levels_);
    MusicScore Finish(float roomSize_, float echoSeconds_, float echoFeedback_);

private:
    std::size_t At(double seconds_) const;

    MusicScore score_;
    std::vector<ScoreNote> notes_;
};

}  // namespace marblix
