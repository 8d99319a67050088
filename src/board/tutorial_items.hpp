#pragma once
// The item demonstration: display-only balls on an animation timeline that acts out a few turns
// (select, move, grow, lines vanish). The timeline calls the operations below; the play button
// leaves for the scene "Main".
#include <functional>
#include <vector>

#include "rules/board_types.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace engine {
class Animator;
class GameObject;
struct Template;
}  // namespace engine

namespace marblix {

class BaseItem;

class Tutorial_Items : public engine::Component {
public:
    using Balls = std::vector<engine::Handle<BaseItem>>;

    engine::Handle<engine::Animator> playBtnController;  // the play button's animator
    engine::Handle<engine::GameObject> clickPos;         // the free cell the second tap goes to
    const engine::Template* clickEffect = nullptr;       // the tap ripple
    const engine::Template* floatingScore = nullptr;
    Balls blues;       // blue 3 is the one that moves
    Balls chocoes;     // the orange balls; choco 3 is the one that moves
    Balls smallItems;  // announced balls: 0 and 1 at the start, 2 and 3 after the growth
    std::vector<engine::Handle<engine::GameObject>> mustScaleList;  // scaled to the screen
    bool played = false;

    static constexpr const char* kNextScene = "Main";
    // How the play button leaves for kNextScene; the scene that builds the demonstration says how.
    std::function<void()> leave;

    void Start() override;

    // The timeline.
    void Initialize();
    void HandClicked_1();
    void HandClicked_2();
    void HandClicked_3();
    void HandClicked_4();
    void SelectBlue();
    void UnselectBlue();
    void SelectChoco();
    void UnselectChoco();
    void BlueMatched();
    void ChocoMatched();
    // What each line is worth: what the game gives for a line of that many balls.
    int BluePoints() const;
    int ChocoPoints() const;
    void ChocoGrow();
    void Grow();
    void End();
    // The lead-in of a vanishing group: each ball falls into a swirl (the group hides afterwards).
    void Vanish(const Balls& group_);

    // The play button.
    void OnPlayBtn();

private:
    void Tap(BaseItem* at_);
    void Tap(engine::Vec3 world_);
    void ShowScore(int score_, ItemColor color_, engine::Vec3 local_);
    static void ResetLook(BaseItem* ball_);
    static void SetSize(BaseItem* ball_, float scale_, bool punch_);
    static BaseItem* At(const Balls& list_, std::size_t index_);
};

}  // namespace marblix
