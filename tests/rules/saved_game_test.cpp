#include "rules/saved_game.hpp"

#include <gtest/gtest.h>

#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/dice.hpp"

namespace marblix {
namespace {

MirrorGrid SampleBoard() {
    MirrorGrid grid;
    grid.Set({1, 0}, ItemState::Full, ItemColor::Purple);
    grid.Set({8, 0}, ItemState::Half, ItemColor::Green);
    grid.Set({0, 3}, ItemState::Half, ItemColor::Orange);
    grid.Set({4, 4}, ItemState::Full, ItemColor::Red);
    grid.Set({2, 8}, ItemState::Half, ItemColor::Blue);
    grid.Set({8, 8}, ItemState::Full, ItemColor::Yellow);
    return grid;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '|')) parts.push_back(part);
    if (!text.empty() && text.back() == '|') parts.push_back("");
    return parts;
}

TEST(SavedGame, NormalRoundTripKeepsBallsScoreAndHalfBallsInRowMajorOrder) {
    const MirrorGrid grid = SampleBoard();
    const std::string text = WriteSavedGame(grid, 1234, GameMode::Normal);
    EXPECT_EQ(text.substr(0, 21), "|0:0:-1:-1|0:1:1:3|0:");
    EXPECT_EQ(text.substr(text.size() - 5), "|1234");

    const SavedGameRead read = ReadSavedGame(text, GameMode::Normal);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.game->ToMirrorGrid(), grid);
    EXPECT_EQ(read.game->score, 1234);
    EXPECT_EQ(read.game->smallList, (std::vector<TileLocation>{{8, 0}, {0, 3}, {2, 8}}));
    EXPECT_EQ(read.game->balls.size(), 6u);
    EXPECT_EQ(read.game->balls.front(), (SavedBall{{1, 0}, ItemState::Full, ItemColor::Purple}));
    EXPECT_EQ(WriteSavedGame(*read.game, GameMode::Normal), text);
}

TEST(SavedGame, ArcadeHasOneMorePartAndNeverConfusesScoreAndTime) {
    const MirrorGrid grid = SampleBoard();
    const std::string normal = WriteSavedGame(grid, 7, GameMode::Normal);
    const std::string arcade = WriteSavedGame(grid, 7, GameMode::Arcade, 37.5f);
    EXPECT_EQ(Split(normal).size(), 83u);
    EXPECT_EQ(Split(arcade).size(), 84u);
    EXPECT_EQ(arcade, normal + "|37.5");

    const SavedGameRead read = ReadSavedGame(arcade, GameMode::Arcade);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.game->score, 7);
    EXPECT_FLOAT_EQ(read.game->elapsedTime, 37.5f);
    EXPECT_FLOAT_EQ(GameConfig::ARCADE_TIME_CAP - read.game->elapsedTime, 82.5f);
    EXPECT_EQ(read.game->ToMirrorGrid(), grid);

    // Each reader refuses the other mode's text rather than shifting its fields.
    EXPECT_FALSE(ReadSavedGame(arcade, GameMode::Normal));
    EXPECT_FALSE(ReadSavedGame(normal, GameMode::Arcade));
}

TEST(SavedGame, TimeIsWrittenWithSevenDigitsAndAFullStop) {
    const struct {
        float time;
        const char* text;
    } cases[] = {{37.52f, "37.52"}, {0.0f, "0"}, {119.99f, "119.99"}, {1.0f / 3.0f, "0.3333333"}, {100.0f, "100"}};
    for (const auto& c : cases) {
        const std::string text = WriteSavedGame(MirrorGrid{}, 0, GameMode::Arcade, c.time);
        EXPECT_EQ(Split(text).back(), c.text);
        const SavedGameRead read = ReadSavedGame(text, GameMode::Arcade);
        ASSERT_TRUE(read) << read.error;
        EXPECT_NEAR(read.game->elapsedTime, c.time, 1e-4f);
    }
}

// A locale whose decimal separator is a comma must not leak into the text.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SavedGame, DecimalSeparatorDoesNotFollowTheLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::ostringstream probe;
    probe << 1.5;
    const std::string text = WriteSavedGame(MirrorGrid{}, 3, GameMode::Arcade, 12.25f);
    const SavedGameRead read = ReadSavedGame(text, GameMode::Arcade);
    std::locale::global(previous);

    EXPECT_EQ(probe.str(), "1,5") << "the test locale is not in effect";
    EXPECT_EQ(Split(text).back(), "12.25");
    ASSERT_TRUE(read) << read.error;
    EXPECT_FLOAT_EQ(read.game->elapsedTime, 12.25f);
}

TEST(SavedGame, EmptyTextMeansNoSavedGame) {
    EXPECT_FALSE(HasSavedGame(""));
    EXPECT_TRUE(HasSavedGame(kTutorialPreset));
    const SavedGameRead read = ReadSavedGame("", GameMode::Normal);
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("no game is saved"), std::string::npos);
}

TEST(SavedGame, KeysPerMode) {
    EXPECT_EQ(SavedGameKey(GameMode::Normal), "SAVE_NORMAL");
    EXPECT_EQ(SavedGameKey(GameMode::Arcade), "SAVE_ARCADE");
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct DamagedCase {
    const char* name;
    GameMode mode;
    std::string text;
    const char* errorMentions;
};
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedText : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedText, IsRejectedAsAWhole) {
    const DamagedCase& c = GetParam();
    const SavedGameRead read = ReadSavedGame(c.text, c.mode);
    EXPECT_FALSE(read.game.has_value());
    EXPECT_NE(read.error.find(c.errorMentions), std::string::npos) << read.error;
}

const std::string kNormal = WriteSavedGame(SampleBoard(), 50, GameMode::Normal);
const std::string kArcade = WriteSavedGame(SampleBoard(), 50, GameMode::Arcade, 20.5f);

INSTANTIATE_TEST_SUITE_P(
    SavedGame, DamagedText,
    ::testing::Values(
        DamagedCase{"Garbage", GameMode::Normal, "hello", "parts"},
        DamagedCase{"OnlyBars", GameMode::Normal, std::string(82, '|'), "not four integers"},
        DamagedCase{"CellMissing", GameMode::Normal, Replace(kNormal, "|0:0:-1:-1", ""), "parts"},
        DamagedCase{"ExtraPart", GameMode::Normal, kNormal + "|3", "parts"},
        DamagedCase{"NoLeadingBar", GameMode::Normal, "x" + kNormal, "start with"},
        DamagedCase{"TruncatedEntry", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:1|"), "not four"},
        DamagedCase{"FiveFields", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:1:3:0|"), "not four"},
        DamagedCase{"LetterInEntry", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:1:x|"), "not four"},
        DamagedCase{"SpaceInEntry", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1: 1:3|"), "not four"},
        DamagedCase{"RowOffBoard", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|9:1:1:3|"), "off the board"},
        DamagedCase{"ColumnNegative", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:-1:1:3|"), "off the board"},
        DamagedCase{"CellTwice", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:0:1:3|"), "twice"},
        DamagedCase{"SizeTwo", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:2:3|"), "size"},
        DamagedCase{"SizeMinusTwo", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:-2:3|"), "size"},
        DamagedCase{"ColourSix", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:1:6|"), "colour"},
        DamagedCase{"BallWithoutColour", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:0:-1|"), "colour"},
        DamagedCase{"EmptyCellWithColour", GameMode::Normal, Replace(kNormal, "|0:0:-1:-1|", "|0:0:-1:2|"), "colour"},
        DamagedCase{"HugeNumber", GameMode::Normal, Replace(kNormal, "|0:1:1:3|", "|0:1:1:99999999999|"), "not four"},
        DamagedCase{"NegativeScore", GameMode::Normal, Replace(kNormal, "|50", "|-50"), "negative"},
        DamagedCase{"ScoreNotANumber", GameMode::Normal, Replace(kNormal, "|50", "|5O"), "score"},
        DamagedCase{"ScoreMissing", GameMode::Normal, Replace(kNormal, "|50", "|"), "score"},
        DamagedCase{"ArcadeTimeNaN", GameMode::Arcade, Replace(kArcade, "|20.5", "|nan"), "time"},
        DamagedCase{"ArcadeTimeInfinite", GameMode::Arcade, Replace(kArcade, "|20.5", "|inf"), "time"},
        DamagedCase{"ArcadeTimeNegative", GameMode::Arcade, Replace(kArcade, "|20.5", "|-1.5"), "time"},
        DamagedCase{"ArcadeTimeComma", GameMode::Arcade, Replace(kArcade, "|20.5", "|20,5"), "time"},
        DamagedCase{"ArcadeTimeTooBig", GameMode::Arcade, Replace(kArcade, "|20.5", "|1e999"), "time"},
        DamagedCase{"ArcadeScoreIsTime", GameMode::Arcade, Replace(kArcade, "|50|", "|2.5|"), "score"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info_) { return std::string(info_.param.name); });

// Random damage anywhere in the text: the reader either refuses the whole text or returns a
// game that is whole and writes back to a text it reads the same way.
TEST(SavedGame, RandomDamageNeverGivesAHalfBoard) {
    Dice random(31);
    const std::string alphabet = "0123456789|:-.x ";
    int refused = 0, accepted = 0;
    for (int n = 0; n < 3000; ++n) {
        const GameMode mode = n % 2 ? GameMode::Arcade : GameMode::Normal;
        std::string text = mode == GameMode::Arcade ? kArcade : kNormal;
        for (int k = random.Range(1, 4); k > 0; --k) {
            const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
            switch (random.Range(0, 3)) {
                case 0: text[at] = alphabet[static_cast<std::size_t>(random.Range(0, 16))]; break;
                case 1: text.erase(at, 1); break;
                default: text.insert(at, 1, alphabet[static_cast<std::size_t>(random.Range(0, 16))]); break;
            }
        }
        const SavedGameRead read = ReadSavedGame(text, mode);
        if (!read) {
            EXPECT_FALSE(read.error.empty());
            ++refused;
            continue;
        }
        ++accepted;
        const SavedGame& game = *read.game;
        std::vector<TileLocation> halves;
        for (const SavedBall& ball : game.balls) {
            ASSERT_TRUE(IsOnBoard(ball.location));
            ASSERT_NE(ball.size, ItemState::None);
            ASSERT_GE(static_cast<int>(ball.color), 0);
            ASSERT_LT(static_cast<int>(ball.color), 6);
            if (ball.size == ItemState::Half) halves.push_back(ball.location);
        }
        EXPECT_EQ(game.smallList, halves);
        EXPECT_GE(game.score, 0);
        EXPECT_GE(game.elapsedTime, 0.0f);
        const SavedGameRead again = ReadSavedGame(WriteSavedGame(game, mode), mode);
        ASSERT_TRUE(again) << again.error;
        EXPECT_EQ(again.game->balls, game.balls);
        EXPECT_EQ(again.game->score, game.score);
    }
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 10) << "some damage (a changed digit) still reads as a valid board";
}

TEST(SavedGame, TutorialPresetHoldsTheTutorialBoard) {
    EXPECT_EQ(std::string(kTutorialPreset).substr(0, 57), "|0:0:1:5|0:1:-1:-1|0:2:-1:-1|0:3:-1:-1|0:4:-1:-1|0:5:1:1|");
    EXPECT_TRUE(std::string(kTutorialPreset).ends_with("|8:7:1:5|8:8:1:1|0"));

    const SavedGameRead read = ReadSavedGame(kTutorialPreset, GameMode::Normal);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.game->score, 0);
    // (row, column, size, colour) of every ball, row-major.
    const int table[][4] = {{0, 0, 1, 5}, {0, 5, 1, 1}, {0, 8, 1, 2}, {2, 2, 1, 1}, {3, 7, 0, 0}, {4, 6, 1, 4},
                            {5, 0, 1, 3}, {5, 5, 1, 1}, {5, 8, 1, 3}, {6, 0, 1, 3}, {6, 2, 0, 4}, {6, 6, 1, 1},
                            {7, 0, 1, 3}, {7, 3, 0, 2}, {7, 7, 1, 1}, {8, 0, 1, 3}, {8, 2, 1, 5}, {8, 3, 1, 5},
                            {8, 4, 1, 5}, {8, 5, 1, 5}, {8, 7, 1, 5}, {8, 8, 1, 1}};
    ASSERT_EQ(read.game->balls.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const SavedBall expected{{table[i][1], table[i][0]},
                                 table[i][2] == 1 ? ItemState::Full : ItemState::Half,
                                 static_cast<ItemColor>(table[i][3])};
        EXPECT_EQ(read.game->balls[i], expected) << "ball " << i;
    }
    EXPECT_EQ(read.game->smallList, (std::vector<TileLocation>{{7, 3}, {2, 6}, {3, 7}}));
    EXPECT_EQ(WriteSavedGame(*read.game, GameMode::Normal), kTutorialPreset);
}

}  // namespace
}  // namespace marblix
