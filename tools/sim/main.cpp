// marblix-sim: plays seeded games of the board's rules with a simple bot, or answers route and
// line queries on a board given as saved-game text.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "rules/play_session.hpp"
#include "rules/replay_verifier.hpp"
#include "bot.hpp"
#include "random_mover.hpp"

using namespace marblix;

namespace {

// Exit code for bad options or values; a bot move that the rules refuse ends with 1 instead.
constexpr int kBadInput = 2;

// Thrown by the parsers and the query functions, and caught in main, which prints the message and
// exits with kBadInput.
struct BadInput {
    std::string message;
};

TileLocation ParseCell(const std::string& text, const char* what) {
    int x = 0, y = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "3,4" converts two items and passes, "3,4x" converts
    // three and "3" only one, so both are refused.
    if (std::sscanf(text.c_str(), "%d,%d%c", &x, &y, &tail) != 2)
        throw BadInput{std::string(what) + " must be X,Y (column,row), got '" + text + "'"};
    const TileLocation cell{x, y};
    if (!IsOnBoard(cell)) throw BadInput{std::string(what) + " " + text + " lies off the board (0-8)"};
    return cell;
}

// Takes either form of the text: Normal first, then Arcade.
MirrorGrid ParseBoard(const std::string& text) {
    SavedGameRead read = ReadSavedGame(text, GameMode::Normal);
    if (!read) {
        SavedGameRead arcade = ReadSavedGame(text, GameMode::Arcade);
        // When both forms fail, the message comes from the Normal attempt; the Arcade error is
        // dropped.
        if (!arcade) throw BadInput{"--board: " + read.error};
        read = std::move(arcade);
    }
    return read.game->ToMirrorGrid();
}

std::string CellText(TileLocation cell) { return std::to_string(cell.xCord) + "," + std::to_string(cell.yCord); }

GameMode ParseMode(const std::string& text) {
    if (text == "Normal") return GameMode::Normal;
    if (text == "Arcade") return GameMode::Arcade;
    throw BadInput{"--mode must be Normal or Arcade, got '" + text + "'"};
}

// Writes a game's replay to DIR/game-<index>.replay.
void WriteReplay(const std::string& dir, int gameIndex, const std::string& text) {
    const std::filesystem::path file = std::filesystem::path(dir) / ("game-" + std::to_string(gameIndex) + ".replay");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    out.close();
    if (!out) throw BadInput{"cannot write " + file.string()};
}

int RunGames(int games, std::uint64_t seed, int maxTurns, bool verbose, bool randomBot, const std::string& replays) {
    if (!replays.empty()) {
        std::error_code error;
        std::filesystem::create_directories(replays, error);
        if (!std::filesystem::is_directory(replays)) throw BadInput{"--replays: " + replays + " is not a folder"};
    }
    long long turns = 0;
    long long total = 0;
    int best = 0;
    int stuck = 0;  // games left with no possible move although the board is not full
    TurnResult result;
    PlaySession game;  // one for every game, so that its storage is reused
    const auto begin = std::chrono::steady_clock::now();
    for (int g = 0; g < games; ++g) {
        // The g-th game deals as the g-th board of the game run with the same --seed.
        const std::uint64_t gameSeed = SessionSeed(seed, g);
        // Each bot has its own dice; the random one's are cheap to seed, as it plays short games.
        sim::QuickRandom quick(~gameSeed);
        std::optional<Dice> bot;
        if (!randomBot) bot.emplace(~gameSeed);
        game.Seed(gameSeed);
        game.NewGame();
        int played = 0;
        while (!game.isGameOver && played < maxTurns) {
            const std::optional<sim::BotMove> move =
                randomBot ? sim::RandomMove(game.grid, quick) : sim::ChooseMove(game.grid, *bot);
            if (!move) {
                ++stuck;
                break;
            }
            game.Move(move->from, move->to, result);
            if (result.outcome == TurnOutcome::Rejected || result.outcome == TurnOutcome::NoRoute) {
                std::cerr << "error: the bot chose an impossible move " << CellText(move->from) << " -> "
                          << CellText(move->to) << "\n";
                return 1;
            }
            ++played;
        }
        turns += played;
        total += game.score;
        if (game.score > best) best = game.score;
        if (!replays.empty()) {
            WriteReplay(replays, g, game.replay.Text());
            std::cout << "game " << g << ": score " << game.score << "\n";
        } else if (verbose) {
            std::cout << "game " << g << ": turns " << played << ", score " << game.score << "\n";
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("games: %d\nturns: %lld\nmean score: %.2f\nbest score: %d\nturns/s: %.0f\n", games, turns,
                games > 0 ? static_cast<double>(total) / games : 0.0, best,
                seconds > 0 ? static_cast<double>(turns) / seconds : 0.0);
    if (verbose) std::printf("stuck games: %d\n", stuck);
    return 0;
}

// Plays the given moves ("fx,fy:tx,ty" each, separated by spaces) on the game-th board of a run
// seeded with seed, printing after each turn what happened and the saved-game text of the board.
int RunReplay(std::uint64_t seed, int gameIndex, GameMode mode, const std::string& movesText) {
    // Uses the same seed derivation as RunGames, so index 3 here gets the seed of the line "game
    // 3" in a verbose run with the same --seed.
    PlaySession game(SessionSeed(seed, gameIndex), mode);
    game.NewGame();
    std::cout << "start: " << game.SavedText() << "\n";
    // Indexed by the numeric value of TurnOutcome, so the texts must stay in the order of the
    // enum, and a new outcome needs its own entry here.
    static const char* const kOutcomes[] = {"rejected", "no route", "matched", "grown", "game over", "undone", "used"};
    int turn = 0;
    TurnResult result;
    std::istringstream moves(movesText);
    std::string move;
    while (moves >> move) {
        // Splits at the first colon: "0,1:3,4" gives "0,1" and "3,4". A second colon stays in the
        // destination text, where ParseCell refuses it. Moves are parsed as they are played, so a
        // malformed one ends the run after the earlier turns have been printed.
        const std::size_t colon = move.find(':');
        if (colon == std::string::npos) throw BadInput{"--moves: '" + move + "' is not fx,fy:tx,ty"};
        const TileLocation from = ParseCell(move.substr(0, colon), "--moves start");
        const TileLocation to = ParseCell(move.substr(colon + 1), "--moves destination");
        // A refused move does not stop the replay; its outcome and the board are printed and the
        // next move follows.
        game.Move(from, to, result);
        std::cout << "turn " << ++turn << " " << move << ": " << kOutcomes[static_cast<int>(result.outcome)]
                  << ", points " << result.points << ", coins " << result.coins << ", score " << game.score
                  << ", coins earned " << game.collectedGold << "\n"
                  << "board: " << game.SavedText() << "\n";
    }
    return 0;
}

// Plays a replay file again: its final score, coins and board, or why it is not a legal game.
int RunVerify(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BadInput{"cannot read " + file};
    // Read a little past the limit, so that an oversized file is refused as such.
    const ReplayLimits limits;
    std::string text(limits.maxBytes + 2, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const ReplayVerdict verdict = VerifyReplay(text, limits);
    if (!verdict.legal) {
        std::cout << "illegal: " << verdict.reason << "\n";
        return kBadInput;
    }
    std::cout << "mode: " << ToString(verdict.mode) << "\nseed: " << verdict.seed << "\nturns: " << verdict.turns
              << "\nscore: " << verdict.score << "\ncoins: " << verdict.coins
              << "\nover: " << (verdict.gameOver ? "yes" : "no") << "\nboard: " << verdict.board << "\n";
    return 0;
}

// Checks both cells before asking for a route. The destination may be empty or hold a Half ball,
// since only Full balls block it.
int RunPath(const std::string& boardText, const std::string& fromText, const std::string& toText) {
    const MirrorGrid board = ParseBoard(boardText);
    const TileLocation from = ParseCell(fromText, "--from");
    const TileLocation to = ParseCell(toText, "--to");
    if (!board.At(from).IsFull()) throw BadInput{"--from " + fromText + " holds no Full ball"};
    if (board.At(to).IsFull()) throw BadInput{"--to " + toText + " holds a Full ball"};
    if (from == to) throw BadInput{"--from and --to are the same cell"};
    const std::optional<Route> route = GetPath(board, from, to);
    // Having no route is a valid answer, not an error, so the exit code stays 0.
    if (!route) {
        std::cout << "none\n";
        return 0;
    }
    std::string line;
    for (const TileLocation& cell : *route) line += (line.empty() ? "" : " ") + CellText(cell);
    std::cout << line << "\n";
    return 0;
}

int RunMatch(const std::string& boardText, const std::string& cellText) {
    const MirrorGrid board = ParseBoard(boardText);
    const TileLocation cell = ParseCell(cellText, "--cell");
    // Unlike the start of a route, this cell may hold a Half ball; only an empty one is refused.
    if (board.At(cell).IsEmpty()) throw BadInput{"--cell " + cellText + " holds no ball"};
    // Handed to CheckMatch along with the cell and printed only when a group comes back.
    BoardPoint sPos{};
    const MatchGroup group = CheckMatch(board, cell, sPos);
    if (group.empty()) {
        std::cout << "none\n";
        return 0;
    }
    std::string line;
    for (const TileLocation& c : group) line += (line.empty() ? "" : " ") + CellText(c);
    std::cout << "group: " << line << "\n";
    std::cout << "score: " << CalculateScore(static_cast<int>(group.size())) << "\n";
    // %g drops trailing zeros, so 4.5 prints as "4.5" and 4 as "4".
    std::printf("position: %g,%g\n", static_cast<double>(sPos.x), static_cast<double>(sPos.y));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays seeded games of Marblix's board rules, or answers route and line queries."};
    app.fallthrough();  // --seed may follow a subcommand
    app.require_subcommand(0, 1);
    int games = 100;
    std::uint64_t seed = 1;
    int maxTurns = 100000;
    bool verbose = false;
    app.add_option("--games", games, "Number of games to play");
    app.add_option("--seed", seed, "Seed; the same seed plays the same games");
    app.add_option("--max-turns", maxTurns, "Stop a game after this many turns");
    app.add_flag("--verbose", verbose, "One line per game");
    std::string botName = "simple";
    app.add_option("--bot", botName,
                   "simple: completes and extends lines; random: any legal move (measures the rules alone)")
        ->check(CLI::IsMember({"simple", "random"}));

    std::string boardText, fromText, toText, cellText;
    CLI::App* path = app.add_subcommand("path", "Print the route GetPath yields, or none");
    path->add_option("--board", boardText, "Board as saved-game text")->required();
    path->add_option("--from", fromText, "Start cell X,Y (a Full ball)")->required();
    path->add_option("--to", toText, "Destination cell X,Y (empty or a Half ball)")->required();
    std::string movesText, modeText = "Normal";
    int gameIndex = 0;
    CLI::App* replay =
        app.add_subcommand("replay", "Play given moves on a seeded board, printing the board after each turn");
    replay->add_option("--moves", movesText, "Moves as fx,fy:tx,ty separated by spaces")->required();
    replay->add_option("--game", gameIndex, "Which board of the run (0 is the first the game sets up)");
    replay->add_option("--mode", modeText, "Normal or Arcade");
    std::string replays, verifyFile;
    app.add_option("--replays", replays, "Write each game's replay to this folder (game-N.replay) and print its score");
    CLI::App* verify = app.add_subcommand(
        "verify", "Play a replay file again: its score, coins and board, or why it is illegal (exit 2)");
    verify->add_option("file", verifyFile, "Replay file")->required();
    CLI::App* match = app.add_subcommand("match", "Print the group CheckMatch returns and its score");
    match->add_option("--board", boardText, "Board as saved-game text")->required();
    match->add_option("--cell", cellText, "Cell X,Y holding a ball")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : kBadInput;
    }
    try {
        if (path->parsed()) return RunPath(boardText, fromText, toText);
        if (match->parsed()) return RunMatch(boardText, cellText);
        if (verify->parsed()) return RunVerify(verifyFile);
        if (replay->parsed()) {
            if (gameIndex < 0) throw BadInput{"--game must be 0 or more"};
            return RunReplay(seed, gameIndex, ParseMode(modeText), movesText);
        }
        if (games < 0) throw BadInput{"--games must be 0 or more"};
        if (maxTurns < 1) throw BadInput{"--max-turns must be 1 or more"};
        return RunGames(games, seed, maxTurns, verbose, botName == "random", replays);
    } catch (const BadInput& e) {
        std::cerr << "error: " << e.message << "\n";
        return kBadInput;
    }
}
