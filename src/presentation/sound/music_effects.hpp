#pragma once
// The per-frame steps of a music mix: a part into the dry mix and the effect sends, the echo, the
// room. Both ways of rendering a loop go through these, so they do the same arithmetic in the same
// order and agree to the bit.
#include <cstddef>

#include "presentation/sound/echo_delay.hpp"
#include "presentation/sound/music_score.hpp"
#include "presentation/sound/pcm_clip.hpp"
#include "presentation/sound/room_reverb.hpp"

namespace marblix {

// How much of the loop's end each effect first runs over, so its tail rings on into the start as it
// will when the loop repeats: long enough for the tails to fall below the 16-bit floor.
inline constexpr std::size_t ECHO_WARMUP_FRAMES = 3 * SAMPLE_RATE;
inline constexpr std::size_t ROOM_WARMUP_FRAMES = 2 * SAMPLE_RATE;

inline void SendFrame(const MixLevels& levels, float pl, float pr, float& ml, float& mr, float& reverbSend,
                      float& echoSend) {
    ml += pl * levels.dry;
    mr += pr * levels.dry;
    reverbSend += (pl + pr) * levels.reverb;
    echoSend += (pl + pr) * (levels.echo * 0.5f);
}

inline EchoDelay MusicEcho(const MusicScore& score) {
    return EchoDelay(score.echoSeconds, score.echoFeedback, 3500.0f);
}
inline RoomReverb MusicRoom(const MusicScore& score) { return RoomReverb(score.roomSize, 0.4f); }

inline void RunEcho(EchoDelay& echo, float send) {
    float l = 0.0f, r = 0.0f;
    echo.Process(send, l, r);
}

// Echoes also feed the room, so they sit in one space.
inline void AddEcho(EchoDelay& echo, float send, float& ml, float& mr, float& reverbSend) {
    float l = 0.0f, r = 0.0f;
    echo.Process(send, l, r);
    ml += l;
    mr += r;
    reverbSend += 0.5f * (l + r);
}

inline void RunRoom(RoomReverb& room, float send) {
    float l = 0.0f, r = 0.0f;
    room.Process(send, l, r);
}

inline void AddRoom(RoomReverb& room, float send, float& ml, float& mr) {
    float l = 0.0f, r = 0.0f;
    room.Process(send, l, r);
    ml += l;
    mr += r;
}

}  // namespace marblix
