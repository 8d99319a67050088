// A coin left by a vanished line: it credits the player as it takes off, flies to the counter,
// and the counter rolls when it lands. It is drawn over the HUD it flies onto.
#include <vector>

#include "board/base_grid.hpp"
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
        BaseGrid::collectedGold = 0;
    }
    // As the board places them: on a cell, at z -10, with their wait.
    engine::Handle<engine::GameObject> Place(engine::Vec3 at, float wait) {
        const engine::Template* t = ResourcesManager::instance()->Effect(EffectName::RotatingCoin);
        engine::GameObject* obj = engine::Resources::Instantiate(t, {at.x, at.y, -10});
        obj->GetComponent<Coin>()->waitTime = wait;
        return engine::Handle<engine::GameObject>(obj);
    }
};

TEST_F(CoinFlightTest, CreditsAtTakeOffAndRollsTheCounterOnArrival) {
    auto coin = Place({-2.3f, -2.3f, 0}, 0.5f);
    tw.RunSeconds(0.45);
    EXPECT_EQ(BaseGrid::collectedGold, 0);
    EXPECT_EQ(data().GetCoin(), 40);

    tw.RunSeconds(0.1);
    EXPECT_EQ(BaseGrid::collectedGold, 2) << "credited as it takes off";
    EXPECT_EQ(local().usedGold(), -2);
    EXPECT_EQ(data().GetCoin(), 42);
    EXPECT_EQ(ShownCoins(), "40") << "the counter waits for the coin";
    EXPECT_TRUE(coin);

    // About 8.5 units to the counter at 7.5 units a second.
    for (int i = 0; i < 180 && coin; ++i) tw.Step();
    EXPECT_FALSE(coin) << "gone on arrival";
    EXPECT_TRUE(AudioManager::instance()->coin->isPlaying());
    tw.RunSeconds(0.5);
    EXPECT_EQ(ShownCoins(), "42");
    EXPECT_EQ(hud->isChanged, 0);
}

TEST_F(CoinFlightTest, TheCoinsOfALineTakeOffOneAfterAnother) {
    Place({0, 0, 0}, GameConfig::COIN_WAITING);
    Place({0.77f, 0, 0}, GameConfig::COIN_WAITING + GameConfig::COINT_WAITING_PLUS);
    tw.RunSeconds(0.55);
    EXPECT_EQ(BaseGrid::collectedGold, 2);
    EXPECT_EQ(data().GetCoin(), 42);
    tw.RunSeconds(0.25);
    EXPECT_EQ(BaseGrid::collectedGold, 4);
    EXPECT_EQ(data().GetCoin(), 44);
    tw.RunSeconds(3.0);
    EXPECT_EQ(ShownCoins(), "44");
}

TEST_F(CoinFlightTest, ACollectedCoinIsKeptAcrossARestart) {
    Place({0, 0, 0}, 0.5f);
    tw.RunSeconds(0.6);  // credited, still in the air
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
