#pragma once
// A minimal world-space HUD over the board: score, coin balance and the three announced colours.
// It keeps the running game's `point` and answers what the board, coins and undo ask of a HUD.
// The play screen's real HUD replaces it.
#include <vector>

#include "board/rules/board_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace marblix {

class PlayHudPlaceholder : public SingletonMono<PlayHudPlaceholder> {
public:
    int point = 0;  // the running game's score

    // The three announced colours, shown in the tray above the board.
    void RefreshNextColors(const std::vector<ItemColor>& colors_);
    // Re-reads the balance after a change of stock or coins.
    void RefreshCountingUI();
    // The score display rolls on by score_ points.
    void AppendScore(int score_);
    // The balance; setting it rolls the coin counter towards the balance.
    int coin() const;
    void coin(int value);
    // Where flying coins land.
    engine::Vec3 CoinHoleWorld() const;

    const std::vector<ItemColor>& shownColors() const { return shownColors_; }
    int shownScore() const { return shownScore_; }
    int shownCoin() const { return shownCoin_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine StartMusic();
    void Layout();
    void SetScoreText(int value_);
    void SetCoinText(int value_);

    std::vector<ItemColor> shownColors_;
    int shownScore_ = 0;
    int shownCoin_ = 0;
    float stepTimer_ = 0;
    float lastTop_ = -1;
    engine::GameObject* top_ = nullptr;
    engine::GameObject* tray_ = nullptr;
    engine::GameObject* coinIcon_ = nullptr;
    engine::TextMesh* scoreText_ = nullptr;
    engine::TextMesh* coinText_ = nullptr;
    std::vector<engine::SpriteRenderer*> trayBalls_;
    std::vector<engine::SpriteRenderer*> traySymbols_;
};

}  // namespace marblix
