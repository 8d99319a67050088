/*
 * Finds a note by comparing its full parameters with those already rendered, renders it on the
 * first request, and adds the stored samples at the wanted frame.
 */
#include "presentation/sound/tone_cache.hpp"

#include "presentation/sound/envelope.hpp"

namespace marblix {

void ToneCache::Add(StereoBuffer& out, double startSeconds, const ToneParams& params_) {
    AddAt(out, StartFrame(startSeconds), params_);
}

void ToneCache::AddAt(StereoBuffer& out, std::size_t startFrame, const ToneParams& params_) {
    const Entry* found = nullptr;
    for (const auto& e : entries_) {
        if (e.params == params_) {
            found = &e;
            break;
        }
    }
    if (found == nullptr) {
        // Sized by the same envelope length the voice uses, so the tone rendered from frame 0 fits
        // whole.
        StereoBuffer sound(EnvelopeGenerator(params_.envelope, params_.gate).LengthFrames());
        AddTone(sound, 0.0, params_);
        entries_.push_back({params_, std::move(sound)});
        // Taken only after push_back, which may move the entries.
        found = &entries_.back();
    }
    out.AddSpan(startFrame, found->sound.Left().data(), found->sound.Right().data(), found->sound.Frames());
}

}  // namespace marblix
