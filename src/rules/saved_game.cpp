#include "rules/saved_game.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace marblix {
namespace {

constexpr int kCells = GameConfig::CELL_COUNT;

void AppendInt(std::string& out, int value) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// Whole text must be one decimal integer ("-1", "37"); no blanks, no sign other than '-'.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& value) {
    if (text.empty()) return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// Damaged texts can be long or binary; quote only a short, printable piece of them.
std::string Quote(std::string_view text) {
    constexpr std::size_t kMax = 24;
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    if (text.size() > kMax) out += "...";
    return out + "'";
}

SavedGameRead Fail(std::string message) { return {std::nullopt, "saved game: " + std::move(message)}; }

}  // namespace

MirrorGrid SavedGame::ToMirrorGrid() const {
    MirrorGrid grid;
    for (const SavedBall& ball : balls)
        if (IsOnBoard(ball.location)) grid.Set(ball.location, ball.size, ball.color);
    return grid;
}

SavedGame SavedGame::FromMirrorGrid(const MirrorGrid& grid_, int score_, float elapsedTime_) {
    SavedGame game;
    game.score = score_;
    game.elapsedTime = elapsedTime_;
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) {
            const MirrorCell& cell = grid_.At({x, y});
            if (cell.IsEmpty()) continue;
            game.balls.push_back({{x, y}, cell.itemState, cell.color});
            if (cell.IsHalf()) game.smallList.push_back({x, y});
        }
    return game;
}

std::string StoreKeyOf(std::string key_, GameMode mode_) {
    for (char c : ToString(mode_)) key_.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    return key_;
}

std::string SavedGameKey(GameMode mode_, bool daily_) { return daily_ ? "SAVE_DAILY" : StoreKeyOf("SAVE_", mode_); }

std::string FreeBombsKey(GameMode mode_, bool daily_) {
    return daily_ ? "FREE_BOMBS_DAILY" : StoreKeyOf("FREE_BOMBS_", mode_);
}

bool HasSavedGame(std::string_view text_) { return !text_.empty(); }

std::string WriteSavedGame(const MirrorGrid& grid_, int score_, GameMode mode_, float elapsedTime_) {
    std::string text;
    text.reserve(kCells * 10 + 24);
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) {
            const MirrorCell& cell = grid_.At({x, y});
            text.push_back('|');
            AppendInt(text, y);
            text.push_back(':');
            AppendInt(text, x);
            text.push_back(':');
            if (cell.IsEmpty()) {
                text += "-1:-1";
            } else {
                AppendInt(text, cell.IsFull() ? 1 : 0);
                text.push_back(':');
                AppendInt(text, static_cast<int>(cell.color));
            }
        }
    text.push_back('|');
    AppendInt(text, score_);
    if (mode_ == GameMode::Arcade) {
        // Same digits as a 32-bit float's general format, with a '.' on every device.
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, elapsedTime_, std::chars_format::general, 7);
        text.push_back('|');
        text.append(buf, res.ptr);
    }
    return text;
}

std::string WriteSavedGame(const SavedGame& game_, GameMode mode_) {
    return WriteSavedGame(game_.ToMirrorGrid(), game_.score, mode_, game_.elapsedTime);
}

SavedGameRead ReadSavedGame(std::string_view text_, GameMode mode_) {
    if (text_.empty()) return Fail("empty text: no game is saved");
    const bool arcade = mode_ == GameMode::Arcade;
    const std::size_t expected = 1 + kCells + 1 + (arcade ? 1 : 0);

    // Count first so that a huge damaged text is rejected without being split.
    std::size_t parts = 1;
    for (char c : text_) parts += c == '|' ? 1 : 0;
    if (parts != expected)
        return Fail("expected " + std::to_string(expected) + " parts separated by '|' for " +
                    std::string(ToString(arcade ? GameMode::Arcade : GameMode::Normal)) + ", found " +
                    std::to_string(parts));

    std::array<std::string_view, 1 + kCells + 2> part{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < expected; ++i) {
        const std::size_t bar = text_.find('|', start);
        part[i] = text_.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        start = bar + 1;
    }
    if (!part[0].empty()) return Fail("text must start with '|', found " + Quote(part[0]));

    MirrorGrid grid;
    bool seen[kCells] = {};
    for (std::size_t i = 1; i <= static_cast<std::size_t>(kCells); ++i) {
        const std::string_view entry = part[i];
        int value[4];
        bool numbers = std::count(entry.begin(), entry.end(), ':') == 3;
        std::size_t from = 0;
        for (int f = 0; f < 4 && numbers; ++f) {
            const std::size_t colon = f < 3 ? entry.find(':', from) : entry.size();
            numbers = ParseInt(entry.substr(from, colon - from), value[f]);
            from = colon + 1;
        }
        if (!numbers)
            return Fail("cell entry " + std::to_string(i) + " " + Quote(entry) +
                        " is not four integers row:column:size:colour");
        const int row = value[0], column = value[1], size = value[2], color = value[3];
        const TileLocation at{column, row};
        if (!IsOnBoard(at)) return Fail("cell entry " + std::to_string(i) + " " + Quote(entry) + " lies off the board");
        const int index = row * GameConfig::COLUMN_AMOUNT + column;
        if (seen[index]) return Fail("cell (" + std::to_string(column) + "," + std::to_string(row) + ") appears twice");
        seen[index] = true;
        if (size < -1 || size > 1)
            return Fail("cell entry " + std::to_string(i) + " " + Quote(entry) + " has size " + std::to_string(size));
        const bool colourOk = size == -1 ? color == -1 : color >= 0 && color < kColorCount;
        if (!colourOk)
            return Fail("cell entry " + std::to_string(i) + " " + Quote(entry) + " has colour " +
                        std::to_string(color));
        if (size >= 0) grid.Set(at, size == 0 ? ItemState::Half : ItemState::Full, static_cast<ItemColor>(color));
    }

    int score = 0;
    const std::string_view scoreText = part[1 + kCells];
    if (!ParseInt(scoreText, score)) return Fail("score " + Quote(scoreText) + " is not an integer");
    if (score < 0) return Fail("score " + Quote(scoreText) + " is negative");

    float elapsed = 0;
    if (arcade) {
        const std::string_view timeText = part[2 + kCells];
        if (!ParseFloat(timeText, elapsed) || !std::isfinite(elapsed) || elapsed < 0)
            return Fail("time " + Quote(timeText) + " is not a finite number of seconds >= 0");
    }
    return {SavedGame::FromMirrorGrid(grid, score, elapsed), {}};
}

const std::string_view kTutorialPreset =
    "|0:0:1:5|0:1:-1:-1|0:2:-1:-1|0:3:-1:-1|0:4:-1:-1|0:5:1:1|0:6:-1:-1|0:7:-1:-1|0:8:1:2"
    "|1:0:-1:-1|1:1:-1:-1|1:2:-1:-1|1:3:-1:-1|1:4:-1:-1|1:5:-1:-1|1:6:-1:-1|1:7:-1:-1|1:8:-1:-1"
    "|2:0:-1:-1|2:1:-1:-1|2:2:1:1|2:3:-1:-1|2:4:-1:-1|2:5:-1:-1|2:6:-1:-1|2:7:-1:-1|2:8:-1:-1"
    "|3:0:-1:-1|3:1:-1:-1|3:2:-1:-1|3:3:-1:-1|3:4:-1:-1|3:5:-1:-1|3:6:-1:-1|3:7:0:0|3:8:-1:-1"
    "|4:0:-1:-1|4:1:-1:-1|4:2:-1:-1|4:3:-1:-1|4:4:-1:-1|4:5:-1:-1|4:6:1:4|4:7:-1:-1|4:8:-1:-1"
    "|5:0:1:3|5:1:-1:-1|5:2:-1:-1|5:3:-1:-1|5:4:-1:-1|5:5:1:1|5:6:-1:-1|5:7:-1:-1|5:8:1:3"
    "|6:0:1:3|6:1:-1:-1|6:2:0:4|6:3:-1:-1|6:4:-1:-1|6:5:-1:-1|6:6:1:1|6:7:-1:-1|6:8:-1:-1"
    "|7:0:1:3|7:1:-1:-1|7:2:-1:-1|7:3:0:2|7:4:-1:-1|7:5:-1:-1|7:6:-1:-1|7:7:1:1|7:8:-1:-1"
    "|8:0:1:3|8:1:-1:-1|8:2:1:5|8:3:1:5|8:4:1:5|8:5:1:5|8:6:-1:-1|8:7:1:5|8:8:1:1"
    "|0";

}  // namespace marblix
