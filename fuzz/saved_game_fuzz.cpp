// The saved-game reader on any text: it reads a whole game or refuses; a game it reads writes out as
// a text that reads back as the same game and writes out the same again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/saved_game.hpp"
#include "fuzz_check.hpp"

using namespace marblix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (GameMode mode : {GameMode::Normal, GameMode::Arcade}) {
        SavedGameRead read = ReadSavedGame(text, mode);
        fuzz::Check(read.game.has_value() == read.error.empty(), "a read is either a game or an error");
        if (!read) continue;
        const std::string written = WriteSavedGame(*read.game, mode);
        SavedGameRead again = ReadSavedGame(written, mode);
        fuzz::Check(again.game.has_value(), "a written game reads back");
        fuzz::Check(again.game->balls == read.game->balls, "balls survive");
        fuzz::Check(again.game->smallList == read.game->smallList, "announced balls survive");
        fuzz::Check(again.game->score == read.game->score, "score survives");
        // The stored time has 7 significant digits: close, and stable from the first write on.
        const float a = read.game->elapsedTime, b = again.game->elapsedTime;
        fuzz::Check(std::fabs(a - b) <= 1e-6f * std::fmax(1.0f, std::fabs(a)), "time survives to 7 digits");
        fuzz::Check(WriteSavedGame(*again.game, mode) == written, "writing is stable");
    }
    return 0;
}
