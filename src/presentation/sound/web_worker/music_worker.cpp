// The browser's music worker: renders one track per call and answers with its samples (see
// music_render_job_web.cpp for the layout).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "presentation/sound/sound_library.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE void marblix_render_music(char* data, int size) {
    std::int32_t index = -1;
    if (data && size >= static_cast<int>(sizeof index)) std::memcpy(&index, data, sizeof index);
    const auto render = marblix::FindMusicTrack(index);
    const marblix::PcmClip clip = render ? render() : marblix::PcmClip{};
    std::vector<char> answer(8 + clip.ByteCount());
    const std::int32_t header[2] = {clip.channels, clip.sampleRate};
    std::memcpy(answer.data(), header, sizeof header);
    std::memcpy(answer.data() + 8, clip.samples.data(), clip.ByteCount());
    emscripten_worker_respond(answer.data(), static_cast<int>(answer.size()));
}
