// The game's side of the service's trust, against the reference service: the token is kept with the
// record, sent, and never logged; a player from before tokens gets one at its next start; a change
// whose answer was lost is applied once.
#include <gtest/gtest.h>

#include "data/data_manager.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"
#include "server/answer_dropping_proxy.hpp"
#include "server/service_fixture.hpp"
#include "service/http_params.hpp"
#include "service/service_test_support.hpp"
#include "service/service_utils.hpp"

namespace marblix {
namespace {

class GameTrust : public servicetest::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        if (IsSkipped()) return;
        UseService(port());
    }
    void TearDown() override {
        clienttest::LetGoOfTheService();
        ServiceFixture::TearDown();
    }
    static void UseService(int at) {
        engine::Settings::Shared().Set("service.base_url", "http://127.0.0.1:" + std::to_string(at) + "/");
    }
    DataManager& StartGame() {
        DataManager& d = DataManager::Place(tw.world());
        tw.Step(1);
        EXPECT_TRUE(clienttest::Settle(tw));
        return d;
    }
    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }
    static bool LogMentions(const std::string& text) {
        for (const auto& line : engine::Log::Captured())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::TestWorld tw;
};
SERVICE_TEST_BACKENDS(GameTrust);

TEST_P(GameTrust, TheTokenIsKeptWithTheRecordSentAndNeverLogged) {
    engine::Log::ClearCaptured();
    DataManager* d = &StartGame();
    ASSERT_TRUE(d->playerData->token);
    const std::string token = *d->playerData->token;
    const std::int64_t uuid = d->playerData->uuid;
    EXPECT_EQ(Store().GetString("playerToken"), token);
    EXPECT_EQ(Store().GetString("playerData").find(token), std::string::npos) << "a key of its own";

    // The next start asks for the record by uuid with that token, and the service answers it.
    engine::Log::ClearCaptured();
    d->localData.usedGold(-40);
    tw.Restart();
    d = &StartGame();
    EXPECT_TRUE(Record(uuid).is_null()) << "the fixture holds no token for this player";
    KeepToken(uuid, token);
    EXPECT_EQ(Record(uuid)["gold"], 40) << "the reconciliation's change went through with the token";
    EXPECT_FALSE(LogMentions("unauthorised"));

    // Neither the request log (plain or enciphered) nor the answers' log carries it.
    EXPECT_FALSE(LogMentions(token));
    const std::string url = "http://127.0.0.1:" + std::to_string(port()) + "/CL_GetDataPlayerByUUID - param : ";
    const std::string withoutToken = ServiceUtils::Serialize(HttpParams{{"uuid", uuid}});
    const std::string withToken = ServiceUtils::Serialize(HttpParams{{"uuid", uuid}, {"token", token}});
    EXPECT_TRUE(LogMentions(url + withoutToken));
    EXPECT_FALSE(LogMentions(withToken));
}

TEST_P(GameTrust, APlayerFromBeforeTokensGetsOneAtItsNextStart) {
    DataManager* d = &StartGame();
    const std::int64_t uuid = d->playerData->uuid;
    // A record stored before the service gave tokens.
    Store().DeleteKey("playerToken");
    d->localData.usedHammer(-2);
    engine::Log::ClearCaptured();
    tw.Restart();
    d = &StartGame();
    EXPECT_TRUE(LogMentions("unauthorised, identifying again"));
    ASSERT_TRUE(d->playerData->token);
    EXPECT_EQ(d->playerData->uuid, uuid);
    EXPECT_EQ(Store().GetString("playerToken"), *d->playerData->token);
    EXPECT_EQ(d->localData.usedHammer(), 0) << "the reconciliation ran once it had a token";
    KeepToken(uuid, *d->playerData->token);
    EXPECT_EQ(Record(uuid)["hammerCount"], 3);
}

TEST_P(GameTrust, AChangeWhoseAnswerWasLostIsAppliedOnce) {
    DataManager* d = &StartGame();
    const std::int64_t uuid = d->playerData->uuid;
    KeepToken(uuid, *d->playerData->token);
    const nlohmann::json fresh = Record(uuid);

    // A game ends: 40 coins collected, two hammers bought; the service applies both and the answers
    // are lost on the way back.
    servicetest::AnswerDroppingProxy proxy(port());
    UseService(proxy.port());
    proxy.DropAnswers(2);
    d->localData.usedGold(-40);
    d->localData.usedHammer(-2);
    d->UpdatePlayerDataOnServer(GameMode::Normal, 0);
    ASSERT_TRUE(clienttest::Settle(tw));
    ASSERT_EQ(proxy.dropped(), 2);
    EXPECT_EQ(Record(uuid)["gold"], fresh["gold"].get<int>() + 40) << "the service made the changes";
    EXPECT_EQ(d->localData.usedGold(), -40) << "the game heard nothing and keeps them";
    EXPECT_EQ(d->localData.usedHammer(), -2);
    EXPECT_TRUE(Store().HasKey("usedGold.pending"));

    // Another game's end, then the next start: each sends the kept changes again under their ids.
    d->UpdatePlayerDataOnServer(GameMode::Normal, 0);
    ASSERT_TRUE(clienttest::Settle(tw));
    tw.Restart();
    d = &StartGame();
    const auto record = Record(uuid);
    EXPECT_EQ(record["gold"], fresh["gold"].get<int>() + 40) << "not 80";
    EXPECT_EQ(record["hammerCount"], fresh["hammerCount"].get<int>() + 2) << "not 4";
    EXPECT_EQ(d->localData.usedGold(), 0);
    EXPECT_EQ(d->localData.usedHammer(), 0);
    EXPECT_EQ(d->GetCoin(), record["gold"].get<int>());
    EXPECT_EQ(d->GetHammerCount(), record["hammerCount"].get<int>());
    EXPECT_FALSE(Store().HasKey("usedGold.pending"));
    EXPECT_FALSE(Store().HasKey("usedHammer.pending"));
}

}  // namespace
}  // namespace marblix
