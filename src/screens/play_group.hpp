#pragma once
// The mode carousel of the Home screen: six mode cards on an ellipse, turned by dragging or with
// the arrow controls (and the arrow keys), settling into five visible slots with one card parked
// behind. Pressing the front card starts its mode, first offering to resume a saved game.
#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween.hpp"
#include "platform/widgets/drag_handler.hpp"
#include "ui/game_services.hpp"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace marblix {

class PlayGroup : public engine::Component, public engine::DragHandler {
public:
    // The scene's services (the Home scene's builder hands them over): the mode a play starts.
    GameServices services;

    static constexpr int ITEM_COUNT = 6;
    // Slot positions (x; y follows from the ellipse).
    static constexpr float CENTER_X = 0;
    static constexpr float SIDE_X = 265;
    static constexpr float SUB_X = 530;
    static constexpr float PARKED_X = 795;
    // A drag that ends further than this from the middle turns the carousel one slot.
    static constexpr float TURN_THRESHOLD = 170;
    // Cards are fully drawn up to FADE_IN_X from the middle and gone from FADE_OUT_X on.
    static constexpr float FADE_IN_X = 300;
    static constexpr float FADE_OUT_X = 470;

    // The cards; each has a child "Body" carrying its button.
    std::array<engine::Handle<engine::RectTransform>, ITEM_COUNT> buttons;
    int centerIndex = 0;
    int rightIndex = 1;
    int leftIndex = 2;
    int subLeft = 3;
    int subRight = 4;
    int subIndex = 5;  // parked behind the carousel
    // The card that starts the daily board (Normal rules on the UTC day's deal).
    static constexpr int kDailyCard = 2;
    std::array<int, ITEM_COUNT> itemModes{};  // the mode each card starts (0 Normal, 1 Arcade, 2 daily)

    float eclipseA = 500;  // half-width of the ellipse; the scene sets at least PARKED_X
    float eclipseB = 70;   // rise of the ellipse at its ends
    float duration = 0.75f;
    int centerState = 0;  // side of the middle the front card was on at the last drag step
    bool isTutorial = true;
    bool playBtnClicked = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    // Starts a game of the mode (0 Normal, 1 Arcade, kDailyCard the daily board); only the first
    // press counts.
    void OnPlayBtn(int mode_);
    // Turn left: the right card comes to the front. Turn right: the left card does.
    void MoveLeft();
    void MoveRight();

    float CalculateYFromX(float x_) const;
    float CalculateScaleFromX(float x_) const;
    void MoveBack();
    void MoveBackUpdate(float x_, int index_);
    void MoveBackCompleted();
    void LockAllButtons(bool interactable_);

    // One drag step of dx_ UI units.
    void DragStep(float dx_);
    // Where a card is, and the button on its "Body".
    float ItemX(int index_) const;
    engine::Button* BodyButton(int index_) const;
    bool IsSettling() const;
    // The mode of the card at the front.
    int FrontMode() const { return itemModes[centerIndex]; }

private:
    enum class Slot { Center, Left, Right, SubLeft, SubRight };
    int& SlotItem(Slot slot_);
    // Places the card at x with its height on the ellipse and its body scaled by its distance.
    void PlaceItem(int index_, float x_);
    void RotateLeft();
    void RotateRight();
    void KillSettle();
    bool KeysAllowed() const;
    float LocalDeltaX(const engine::PointerEvent& e) const;

    std::vector<engine::TweenRef> _settle;
};

}  // namespace marblix
