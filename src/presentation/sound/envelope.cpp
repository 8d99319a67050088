#include "presentation/sound/envelope.hpp"

#include <algorithm>
#include <cmath>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {
namespace {

std::size_t ToFrames(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * SAMPLE_RATE + 0.5f); }

}  // namespace

EnvelopeGenerator::EnvelopeGenerator(const Adsr& adsr_, float gate_)
    // A few frames of attack at least: a jump from silence to full level is an audible click.
    : attackFrames_(std::max<std::size_t>(16, ToFrames(adsr_.attack))),
      gateFrames_(ToFrames(gate_)),
      releaseFrames_(std::max<std::size_t>(1, ToFrames(adsr_.release))),
      attackScale_(1.0f / static_cast<float>(attackFrames_)),
      releaseScale_(1.0f / static_cast<float>(releaseFrames_)),
      sustain_(std::clamp(adsr_.sustain, 0.0f, 1.0f)),
      // exp(-3) ~ 5 %: after `decay` seconds the level is 95 % of the way down.
      decayCoef_(adsr_.decay > 0.0f ? std::exp(-3.0f / (adsr_.decay * SAMPLE_RATE)) : 0.0f) {}

}  // namespace marblix
