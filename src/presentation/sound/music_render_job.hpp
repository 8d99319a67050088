#pragma once
// Renders a music track away from the frames: on a thread of its own on the desktop, in a Web Worker in the
// browser (which has no threads). A loop takes tens of milliseconds to synthesise; no frame waits for it.
#include <memory>
#include <optional>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

class MusicRenderJob {
public:
    // Starts rendering track `index` of MusicTracks() at once.
    explicit MusicRenderJob(int index);
    // A job still running is abandoned: its result is dropped when it arrives.
    ~MusicRenderJob();
    MusicRenderJob(const MusicRenderJob&) = delete;
    MusicRenderJob& operator=(const MusicRenderJob&) = delete;

    int index() const { return index_; }
    // The finished track the first time it is asked for after it is ready; nothing while it renders, and
    // an empty clip for an index outside the list.
    std::optional<PcmClip> TakeIfReady();

    struct Impl;  // how this platform renders

private:
    int index_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace marblix
