// The answer readers: text in, record or a reason out; nothing an answer holds can crash them.
#include <gtest/gtest.h>

#include "service/base_json.hpp"
#include "service/player_json.hpp"
#include "service/ranking_json.hpp"

namespace marblix {
namespace {

TEST(AnswerReaders, UnreadableAnswersAreFailuresWithAReason) {
    struct Case {
        const char* text;
        bool base, player, ranking;  // which readers accept it
    };
    // Each reader checks only the members it uses. A bad "respond" fails all three, a bad
    // playerData fails only PlayerJSON, and a bad list or entry fails only RankingJSON.
    // 99999999999 is a whole number but does not fit in 32 bits, so it is refused like 1.5.
    const Case cases[] = {
        {"", false, false, false},
        {"not json", false, false, false},
        {"[1,2]", false, false, false},
        {"42", false, false, false},
        {R"({"respond":1)", false, false, false},
        {R"({"respond":"1"})", false, false, false},
        {R"({"respond":1.5})", false, false, false},
        {R"({"respond":99999999999})", false, false, false},
        {R"({"respond":1,"playerData":"x"})", true, false, true},
        {R"({"respond":1,"playerData":{"gold":"lots"}})", true, false, true},
        {R"({"respond":1,"playerData":{"uuid":-1.0}})", true, false, true},
        {R"({"respond":1,"playerData":{"userName":7}})", true, false, true},
        {R"({"respond":1,"normalRankingList":{}})", true, true, false},
        {R"({"respond":1,"fbRankingList":[{"uuid":"7"}]})", true, true, false},
        {R"({"respond":1,"arcadeRankingList":[3]})", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each case, so a reason left by an earlier failure cannot hide a missing one or
        // spoil the check that success leaves it empty.
        std::string why;
        EXPECT_EQ(BaseJSON::FromJson(c.text, &why).has_value(), c.base);
        EXPECT_EQ(why.empty(), c.base);
        EXPECT_EQ(PlayerJSON::FromJson(c.text).has_value(), c.player);
        EXPECT_EQ(RankingJSON::FromJson(c.text).has_value(), c.ranking);
    }
    // One string serves all three calls, so each failure has to replace the previous reason, not
    // append to it.
    std::string why;
    EXPECT_FALSE(BaseJSON::FromJson("not json", &why));
    EXPECT_EQ(why, "the answer is not JSON");
    EXPECT_FALSE(PlayerJSON::FromJson(R"({"respond":1,"playerData":{"gold":"lots"}})", &why));
    EXPECT_EQ(why, "member \"gold\" has the wrong type");
    // The reason names the innermost member at fault, "uuid", not the list that holds it.
    EXPECT_FALSE(RankingJSON::FromJson(R"({"respond":1,"fbRankingList":[{"uuid":"7"}]})", &why));
    EXPECT_EQ(why, "member \"uuid\" has the wrong type");
}

TEST(AnswerReaders, PlayerAnswerCarriesTheRecordAndIgnoresTheRest) {
    // The uuid 5000000000 needs more than 32 bits. A null fbID reads as absent, not as empty text
    // or a type error, and members not checked below, such as serverTime, must not make the answer
    // fail.
    const auto answer = PlayerJSON::FromJson(R"({"respond":1,"serverTime":"x","playerData":{
        "uuid":5000000000,"androidID":"dev","fbID":null,"userName":"Player1234","gold":120,"normalBestScore":800,
        "arcadeBestScore":0,"backCount":2,"hammerCount":1,"bombCount":0,"colorBombCount":3,"createdAt":"2026",
        "timeLastLogin":"t1","timeFirstLoginNewDate":"t2"}})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->respond, 1);
    ASSERT_TRUE(answer->playerData);
    const PlayerData& p = *answer->playerData;
    EXPECT_EQ(p.uuid, 5000000000);
    EXPECT_EQ(p.androidID, "dev");
    EXPECT_FALSE(p.fbID);
    EXPECT_EQ(p.userName, "Player1234");
    EXPECT_EQ(p.gold, 120);
    EXPECT_EQ(p.normalBestScore, 800);
    EXPECT_EQ(p.colorBombCount, 3);
    EXPECT_EQ(p.timeFirstLoginNewDate, "t2");

    // A missing playerData is accepted and leaves the optional empty, unlike one of the wrong
    // type. Callers must test it before use.
    const auto bare = PlayerJSON::FromJson(R"({"respond":1})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->playerData);
    // A missing code reads as 0, so an empty object is readable but cannot pass for a confirmed
    // answer.
    const auto noCode = BaseJSON::FromJson("{}");
    ASSERT_TRUE(noCode);
    EXPECT_EQ(noCode->respond, 0);
}

TEST(AnswerReaders, RankingListsKeepTheServiceOrderAndMissingOnesAreEmpty) {
    // The score 10 stands before 900, so a reader that sorted would fail. The second entry has no
    // fbID and yields nullopt; one list is null and another is absent, and both read as empty.
    const auto answer = RankingJSON::FromJson(R"({"respond":1,"normalRankingList":[
        {"uuid":3,"fbID":"f3","name":"C","bestScore":10},{"uuid":1,"name":"A","bestScore":900}],
        "fbRankingList":null})");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->fbRankingList.empty());
    EXPECT_TRUE(answer->arcadeRankingList.empty());
    ASSERT_EQ(answer->normalRankingList.size(), 2u);
    EXPECT_EQ(answer->normalRankingList[0], (RankingData{3, "f3", "C", 10}));
    EXPECT_EQ(answer->normalRankingList[1], (RankingData{1, std::nullopt, "A", 900}));
}

}  // namespace
}  // namespace marblix
