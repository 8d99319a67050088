// In the browser the tracks are rendered by a Web Worker (marblix_music.js, the same synthesiser built on
// its own), which answers with the samples; the page's frames never wait for it.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "presentation/sound/music_render_job.hpp"

namespace marblix {

struct MusicRenderJob::Impl {
    std::intptr_t call = 0;
    bool ready = false;
    bool taken = false;
    PcmClip clip;
};

namespace {

worker_handle Worker() {
    static const worker_handle worker = emscripten_create_worker("marblix_music.js");
    return worker;
}

// Jobs waiting for an answer, by call number; a job that goes away leaves, so a late answer is dropped.
std::unordered_map<std::intptr_t, MusicRenderJob::Impl*>& Waiting() {
    static std::unordered_map<std::intptr_t, MusicRenderJob::Impl*> waiting;
    return waiting;
}

// The worker's answer: channels and sample rate as two 32-bit integers, then the interleaved samples.
void Answered(char* data, int size, void* arg) {
    const auto call = reinterpret_cast<std::intptr_t>(arg);
    auto it = Waiting().find(call);
    if (it == Waiting().end()) return;
    MusicRenderJob::Impl& job = *it->second;
    Waiting().erase(it);
    if (data && size >= 8) {
        std::int32_t header[2];
        std::memcpy(header, data, sizeof header);
        job.clip.channels = header[0];
        job.clip.sampleRate = header[1];
        job.clip.samples.resize(static_cast<std::size_t>(size - 8) / sizeof(std::int16_t));
        std::memcpy(job.clip.samples.data(), data + 8, job.clip.samples.size() * sizeof(std::int16_t));
    }
    job.ready = true;
}

}  // namespace

MusicRenderJob::MusicRenderJob(int index_) : index_(index_), impl_(std::make_unique<Impl>()) {
    static std::intptr_t nextCall = 1;
    impl_->call = nextCall++;
    Waiting()[impl_->call] = impl_.get();
    std::int32_t index = index_;
    emscripten_call_worker(Worker(), "marblix_render_music", reinterpret_cast<char*>(&index), sizeof index, &Answered,
                           reinterpret_cast<void*>(impl_->call));
}

MusicRenderJob::~MusicRenderJob() { Waiting().erase(impl_->call); }

std::optional<PcmClip> MusicRenderJob::TakeIfReady() {
    if (!impl_->ready || impl_->taken) return std::nullopt;
    impl_->taken = true;
    return std::move(impl_->clip);
}

}  // namespace marblix
