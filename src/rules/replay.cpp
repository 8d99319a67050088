#include "rules/replay.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "rules/daily_deal.hpp"

namespace marblix {

void Replay::Start(GameMode mode_, std::uint64_t seed_, int day_) {
    _mode = mode_ == GameMode::Arcade && day_ <= 0 ? GameMode::Arcade : GameMode::Normal;
    _text.clear();
    _text += "R1 ";
    if (day_ > 0) {
        _text += "D ";
        _text += std::to_string(day_);
        return;
    }
    _text += _mode == GameMode::Arcade ? 'A' : 'N';
    _text += ' ';
    _text += std::to_string(seed_);
}

void Replay::Cell(TileLocation cell_) {
    _text += static_cast<char>('0' + cell_.xCord);
    _text += static_cast<char>('0' + cell_.yCord);
}

void Replay::Clock(float elapsed_) {
    if (_mode != GameMode::Arcade) return;
    // Whole milliseconds, rounded down: a turn is never written later than it was played.
    const double ms = std::isfinite(elapsed_) ? std::floor(static_cast<double>(elapsed_) * 1000.0) : 0.0;
    _text += '@';
    _text += std::to_string(static_cast<long long>(std::clamp(ms, 0.0, 1e9)));
}

void Replay::Move(TileLocation from_, TileLocation to_, float elapsed_) {
    if (!Recording()) return;
    _text += " m";
    Cell(from_);
    Cell(to_);
    Clock(elapsed_);
}

void Replay::Undo(float elapsed_) {
    if (!Recording()) return;
    _text += " u";
    Clock(elapsed_);
}

void Replay::Item(PowerItemID item_, TileLocation cell_, float elapsed_) {
    if (!Recording()) return;
    const char letter = item_ == PowerItemID::Hammer ? 'h' : item_ == PowerItemID::Bomb ? 'b' : 't';
    _text += ' ';
    _text += letter;
    Cell(cell_);
    Clock(elapsed_);
}

void Replay::Resume(std::uint64_t seed_, float elapsed_) {
    if (!Recording()) return;
    _text += " r";
    _text += std::to_string(seed_);
    Clock(elapsed_);
}

std::string ReplayKey(GameMode mode_, bool daily_) {
    if (daily_) return "REPLAY_DAILY";
    return mode_ == GameMode::Arcade ? "REPLAY_ARCADE" : "REPLAY_NORMAL";
}

std::string BestReplayKey(GameMode mode_, bool daily_) {
    if (daily_) return "BEST_REPLAY_DAILY";
    return mode_ == GameMode::Arcade ? "BEST_REPLAY_ARCADE" : "BEST_REPLAY_NORMAL";
}

namespace {

bool ReadCell(std::string_view text_, TileLocation& cell_) {
    if (text_.size() != 2 || text_[0] < '0' || text_[0] > '8' || text_[1] < '0' || text_[1] > '8') return false;
    cell_ = {text_[0] - '0', text_[1] - '0'};
    return true;
}

template <typename T>
bool ReadNumber(std::string_view text_, T& value_) {
    if (text_.empty() || text_.size() > 20) return false;
    const auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value_);
    return ec == std::errc{} && end == text_.data() + text_.size();
}

std::string ReadTurn(std::string_view word_, GameMode mode_, ReplayTurn& turn_) {
    std::string_view body = word_;
    const std::size_t at = word_.find('@');
    if (mode_ == GameMode::Arcade) {
        int ms = 0;
        if (at == std::string_view::npos) return "an Arcade turn without its clock";
        if (!ReadNumber(word_.substr(at + 1), ms) || ms < 0) return "a clock that is not whole milliseconds";
        turn_.clockMs = ms;
        body = word_.substr(0, at);
    } else if (at != std::string_view::npos) {
        return "a clock in a Normal game";
    }
    if (body.empty()) return "an empty turn";
    const std::string_view rest = body.substr(1);
    switch (body[0]) {
        case 'm':
            turn_.kind = ReplayTurnKind::Move;
            if (rest.size() != 4 || !ReadCell(rest.substr(0, 2), turn_.from) || !ReadCell(rest.substr(2), turn_.to))
                return "a move that is not two cells";
            return {};
        case 'u': turn_.kind = ReplayTurnKind::Undo; return rest.empty() ? std::string{} : "an undo with arguments";
        case 'h':
        case 'b':
        case 't':
            turn_.kind = static_cast<ReplayTurnKind>(body[0]);
            return ReadCell(rest, turn_.from) ? std::string{} : "an item without its cell";
        case 'r':
            turn_.kind = ReplayTurnKind::Resume;
            return ReadNumber(rest, turn_.seed) ? std::string{} : "a resume without its seed";
        default: return "an unknown kind of turn";
    }
}

}  // namespace

ReplayRead ReadReplay(std::string_view text_, const ReplayLimits& limits_) {
    ReplayRead read;
    if (text_.size() > limits_.maxBytes) {
        read.error = "longer than " + std::to_string(limits_.maxBytes) + " bytes";
        return read;
    }
    const std::size_t words = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), ' ')) + 1;
    if (words > limits_.maxTurns + 3) {
        read.error = "more than " + std::to_string(limits_.maxTurns) + " turns";
        return read;
    }
    std::vector<std::string_view> parts;
    parts.reserve(words);
    for (std::size_t begin = 0; begin <= text_.size();) {
        const std::size_t end = std::min(text_.find(' ', begin), text_.size());
        parts.push_back(text_.substr(begin, end - begin));
        begin = end + 1;
    }
    if (parts.size() < 3 || parts[0] != "R1") {
        read.error = "not a replay (it must start R1 <mode> <seed>)";
        return read;
    }
    if (parts[1] == "N" || parts[1] == "D")
        read.mode = GameMode::Normal;
    else if (parts[1] == "A")
        read.mode = GameMode::Arcade;
    else {
        read.error = "an unknown mode '" + std::string(parts[1].substr(0, 8)) + "'";
        return read;
    }
    if (parts[1] == "D") {
        if (!ReadNumber(parts[2], read.day) || read.day <= 0) {
            read.error = "a daily board's day that is not a number";
            return read;
        }
        read.seed = DailySeed(read.day);
    } else if (!ReadNumber(parts[2], read.seed)) {
        read.error = "a seed that is not a number";
        return read;
    }
    read.turns.reserve(parts.size() - 3);
    for (std::size_t i = 3; i < parts.size(); ++i) {
        ReplayTurn& turn = read.turns.emplace_back();
        const std::string error = ReadTurn(parts[i], read.mode, turn);
        if (!error.empty()) {
            read.error = "turn " + std::to_string(i - 2) + ": " + error;
            read.turns.clear();
            return read;
        }
    }
    return read;
}

}  // namespace marblix
