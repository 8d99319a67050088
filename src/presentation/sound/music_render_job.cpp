#include "presentation/sound/music_render_job.hpp"

#include <chrono>
#include <future>

#include "presentation/sound/sound_library.hpp"

namespace marblix {

struct MusicRenderJob::Impl {
    std::future<PcmClip> result;
};

MusicRenderJob::MusicRenderJob(int index) : index_(index), impl_(std::make_unique<Impl>()) {
    impl_->result = std::async(std::launch::async, [render = FindMusicTrack(index)] {
        return render ? render() : PcmClip{};
    });
}

// The future's destructor waits for the thread: a track finishes rendering even when nobody wants it.
MusicRenderJob::~MusicRenderJob() = default;

std::optional<PcmClip> MusicRenderJob::TakeIfReady() {
    if (!impl_->result.valid() || impl_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return impl_->result.get();
}

}  // namespace marblix
