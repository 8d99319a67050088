// A coin left by a vanished line: the coin is the player's from the moment the line vanished (the
// board has credited it); the sprite only flies to the counter, which rolls when it lands. It is
// drawn over the HUD it flies onto.
#include <vector>

#include "content/templates/board_templates.hpp"
#include "hud_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/backend/headless/null_renderer.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/image.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/coin.hpp"
#include "presentation/draw_above_hud.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix::hudtest {
namespace {

class CoinFlightTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        RegisterBoardTemplates();
        FillResources(*tw.world().CreateObject("ResourcesManager")->AddComponent<ResourcesManager>());
        data();
        record().gold = 40;
        data().SavePlayerData();
        Build();
    }
    // What the board does when a line with `coins` coins vanishes: the balance has them, the
    // counter waits for them.
    void Earn(int coins) {
        local().usedGold(local().usedGold() - coins * GameConfig::COIN_VALUE);
        hud->HoldCoins(coins * GameConfig::COIN_VALUE);
    }
    // As the board places them: on a cell, at z -10, with their wait.
    engine::Handle<engine::GameObject> Place(engine::Vec3 at, float wait) {
        const engine::Template* t = ResourcesManager::instance()->Effect(EffectName::RotatingCoin);
        engine::GameObject* obj = engine::Resources::Instantiate(t, {at.x, at.y, -10});
        obj->GetComponent<Coin>()->waitTime = wait;
        obj->GetComponent<Coin>()->hud.Reset(hud);
        return engine::Handle<engine::GameObject>(obj);
    }
};

TEST_F(CoinFlightTest, TheCounterCountsAnEarnedCoinWhenItLands) {
    Earn(1);
    auto coin = Place({-2.3f, -2.3f, 0}, 0.5f);
    hud->RefreshCountingUI();  // any refresh meanwhile must not show the coin early
    tw.RunSeconds(0.55);
    EXPECT_EQ(data().GetCoin(), 42) << "the balance has it";
    EXPECT_EQ(ShownCoins(), "40") << "the counter waits for the coin";
    EXPECT_TRUE(coin);

    // About 8.5 units to the counter at 7.5 units a second.
    for (int i = 0; i < 180 && coin; ++i) tw.Step();
    EXPECT_FALSE(coin) << "gone on arrival";
    EXPECT_TRUE(AudioManager::instance()->coin->isPlaying());
    tw.RunSeconds(0.5);
    EXPECT_EQ(ShownCoins(), "42");
    EXPECT_EQ(hud->isChanged, 0);
    EXPECT_EQ(hud->coinsInFlight, 0);
}

TEST_F(CoinFlightTest, TheCoinsOfALineTakeOffOneAfterAnother) {
    Earn(2);
    auto first = Place({0, 0, 0}, GameConfig::COIN_WAITING);
    auto second = Place({0.77f, 0, 0}, GameConfig::COIN_WAITING + GameConfig::COINT_WAITING_PLUS);
    const engine::Vec3 secondAt = second->transform().position();
    tw.RunSeconds(0.6);
    EXPECT_NE(first->transform().position(), (engine::Vec3{0, 0, -10})) << "the first is on its way";
    EXPECT_EQ(second->transform().position(), secondAt) << "the second still waits";
    tw.RunSeconds(3.0);
    EXPECT_EQ(ShownCoins(), "44");
}

TEST_F(CoinFlightTest, ACoinInTheAirIsKeptAcrossARestart) {
    Earn(1);
    Place({0, 0, 0}, 0.5f);
    tw.RunSeconds(0.6);  // still in the air
    tw.Restart();
    Build();
    EXPECT_EQ(ShownCoins(), "42");
}

// Records what is drawn, in order.
class RecordingRenderer : public engine::NullRenderer {
public:
    RecordingRenderer() : NullRenderer(720, 1280) {}
    void BeginFrame(engine::Color c) override {
        NullRenderer::BeginFrame(c);
        textures.clear();
    }
    void Draw(const engine::DrawItem& item) override {
        NullRenderer::Draw(item);
        textures.push_back(item.texture);
    }
    std::vector<const engine::Texture*> textures;
};

TEST_F(CoinFlightTest, FlyingThingsAreDrawnOverTheHud) {
    engine::GameObject* coin = Place({0, 0, 0}, 5.0f).Get();
    engine::GameObject* plain = tw.world().CreateObject("Plain");
    auto* plainSprite = plain->AddComponent<engine::SpriteRenderer>();
    plainSprite->sprite = ResourcesManager::instance()->BallSprite(0);
    tw.Step();

    RecordingRenderer recorder;
    engine::RenderSystem render;
    render.RenderNow(tw.world(), recorder);
    const engine::Texture* bar = Part("TopBar")->GetComponent<engine::Image>()->sprite->texture.get();
    const engine::Texture* face = coin->GetComponentInChildren<engine::SpriteRenderer>()->sprite->texture.get();
    const engine::Texture* ball = plainSprite->sprite->texture.get();
    auto index = [&](const engine::Texture* t) {
        for (std::size_t i = 0; i < recorder.textures.size(); ++i)
            if (recorder.textures[i] == t) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(index(bar), 0);
    ASSERT_GE(index(face), 0);
    ASSERT_GE(index(ball), 0);
    EXPECT_GT(index(face), index(bar)) << "the coin over the HUD";
    EXPECT_LT(index(ball), index(bar)) << "the board's balls under it";
}

}  // namespace
}  // namespace marblix::hudtest
