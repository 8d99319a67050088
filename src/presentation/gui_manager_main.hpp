#pragma once
// The play screen's heads-up display: the coin balance rolling to its new value, the stock (or the
// price) of each power item, the three colours announced next, the running game's score, room for
// the banner advert under the board, the settings button and the free bomb after a rewarded video.
// The balance and the stock live in the player record; the HUD only reads and animates them.
#include <vector>

#include "rules/board_types.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/sprite.hpp"
#include "ui/action.hpp"
#include "ui/game_services.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace marblix {

class ScoreBoard;

class GUIManager_Main : public SingletonMono<GUIManager_Main> {
public:
    // The scene's services (the play scene's builder hands them over): the record it shows, the
    // adverts whose banner it makes room for, the mode and state of play.
    GameServices services;
    // Item stock labels; each label's parent is the item's button, which also has a child "Price".
    engine::Handle<engine::Text> undoCount, hammerCount, bombCount, coloredBombCount;
    engine::Handle<ScoreBoard> SB;
    engine::Handle<engine::Text> coinBoard;
    engine::Handle<engine::RectTransform> coinHole;         // where flying coins land
    engine::Handle<engine::GameObject> gridTransform;       // the board's root object
    engine::Handle<engine::RectTransform> bottomTransform;  // the bar of item buttons

    int rewardCount = GameConfig::REWARD_COUNT;  // free bombs the bomb offer may still grant (a resumed game: its own)
    int curCoin = 0;                             // the coin value shown, trailing the balance
    int speed = 0;                               // coins per roll step
    int isChanged = 0;                           // 1 counting up, -1 down, 0 at rest
    int coinsInFlight = 0;                       // earned coins already in the balance, shown only as they land

    std::vector<engine::Handle<engine::GameObject>> mustScaleList;
    float wfs = 0.1f;                                       // seconds between roll steps
    bool rolling = false;                                   // the roll routine runs
    std::vector<engine::SpritePtr> colors;                  // ball sprite of each ItemColor
    std::vector<engine::SpritePtr> symbolSprites;           // colour-blind mark of each ItemColor
    std::vector<engine::Handle<engine::Image>> nextColors;  // the announced colours, in order

    // Canvas units (design pixels) kept free for the banner under the board: its 50 dp in pixels, in
    // the canvas's units on that screen (a landscape window's canvas fits the height, not the width).
    static float BannerRoom(float dpi_, int screenWidth_, int screenHeight_);

    // The player's balance. Setting it rolls the counter towards the balance; it never changes the
    // balance itself: credit first, then set the new balance plus the amount just credited.
    int coin() const;
    void coin(int value);

    // The balance the counter heads for: the balance less the coins still in flight.
    int shownBalance() const { return coin() - coinsInFlight; }
    // Coins just earned fly to the counter before it counts them.
    void HoldCoins(int amount_);
    // Coins that reached the counter: it rolls up by them.
    void LandCoins(int amount_);

    // Re-reads the item counts and the balance after any change of stock or coins.
    void RefreshCountingUI();
    // Shows the announced colours.
    void RefreshNextColors(const std::vector<ItemColor>& colors_);
    // One free bomb with its flight onto the bomb button; `landed_` runs when it lands (the board
    // lets play resume then).
    void GiveBombAsReward(Action<> landed_ = nullptr);
    // The HUD's settings button (and the back key in play): the pause dialog, except during the
    // board tutorial. Asked for while the board deals its opening, it opens once the deal has
    // landed.
    void OnSettingBtnClick();
    // The board's opening deal: play is held until it has landed.
    void DealStarted();
    void DealLanded();

    // The world point under the coin counter's hole, where flying coins head.
    engine::Vec3 CoinHoleWorld() const;
    // Adds a vanished group's points to the score wheels.
    void AppendScore(int score_);
    // Shows a resumed or preset game's score on the wheels at once.
    void InitializeScore(int score_);
    // The colours the tray shows now, in order (None for an empty slot).
    std::vector<ItemColor> shownColors() const;

    void Start() override;
    // Shows the balances again whenever the record has been saved (the service may have moved them).
    void Update() override;

private:
    unsigned long long _shownRecordVersion = 0;
    bool _dealing = false;
    bool _pauseAfterDeal = false;
    engine::Routine Roll();
    void RollStep();
    engine::Routine FreeBomb(Action<> landed_);
    void ShowCount(engine::Text* label_, int count_);
    // Screen point of a UI rectangle's centre through the main camera onto the board plane.
    static engine::Vec3 WorldPointOf(const engine::RectTransform* rect_);
};

}  // namespace marblix
