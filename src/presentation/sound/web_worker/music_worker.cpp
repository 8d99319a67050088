// The browser's music worker: makes the next slice of a track per call and answers with its samples
// (see music_feed_web.cpp for the layout). Each track keeps its place between calls.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "presentation/sound/music_stream.hpp"
#include "presentation/sound/sound_library.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE void marblix_music_slice(char* data, int size) {
    std::int32_t request[4] = {-1, 1, 0, 0};  // track, from the top, frames, rewind count
    if (data && size >= static_cast<int>(sizeof request)) std::memcpy(request, data, sizeof request);
    static std::vector<std::unique_ptr<marblix::MusicStream>> streams(marblix::MusicTracks().size());
    const marblix::MusicScore* score = marblix::FindMusicScore(request[0]);
    const auto frames = static_cast<std::size_t>(request[2] > 0 && request[2] <= 65536 ? request[2] : 0);
    std::vector<char> answer(sizeof(std::uint32_t) + frames * 2 * sizeof(std::int16_t));
    std::memcpy(answer.data(), &request[3], sizeof(std::uint32_t));
    if (score && frames > 0) {
        auto& stream = streams[static_cast<std::size_t>(request[0])];
        if (!stream) stream = std::make_unique<marblix::MusicStream>(*score);
        if (request[1] != 0) stream->Rewind();
        std::vector<std::int16_t> samples(frames * 2);
        stream->Render(samples.data(), frames);
        std::memcpy(answer.data() + sizeof(std::uint32_t), samples.data(), samples.size() * sizeof(std::int16_t));
    }
    emscripten_worker_respond(answer.data(), static_cast<int>(answer.size()));
}
