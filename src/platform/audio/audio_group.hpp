#pragma once
// Music and sound effects play on separate mixer channels, so effects never cut off the music.

namespace engine {

enum class AudioGroup { Effects, Music };

}  // namespace engine
