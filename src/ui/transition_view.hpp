#pragma once
// The fade between scenes: covers the screen with a colour, runs the switch behind it, uncovers.
// Persistent, because the uncovering plays over the scene that was loaded meanwhile. While a
// transition runs the cover takes every tap, and a second request is ignored, so a double tap on a
// leaving button cannot load a scene twice.
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "ui/action.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class Backdrop;
class Routine;
}  // namespace engine

namespace marblix {

class TransitionView : public SingletonMono<TransitionView> {
public:
    static constexpr int kSortingOrder = 1000;  // above every dialog and popup

    float time = 0.5f;                                      // seconds of game time for each half
    engine::Handle<engine::Backdrop> view;                  // the full-screen cover
    engine::Color color = engine::Color::Hex(0x120E2E, 0);  // last colour written; alpha 0 at rest

    void Awake() override;
    void Start() override;

    // Covers, runs onTransaction (typically a scene load), optionally lets unused assets go and
    // waits for the frame's end, uncovers, then runs onComplete. Ignored while one is running.
    void LoadView(Action<> onTransaction, Action<> onComplete = nullptr, bool isWait = false);
    // 0 -> 1 with out-quart easing, then OnComplete.
    void FadeIn(Action<> OnComplete);
    // 1 -> 0 with in-quart easing, then OnComplete.
    void FadeOut(Action<> OnComplete);
    // Writes the cover's alpha, keeping its colour.
    void FadeUpdate(float value_);

    bool IsTransitioning() const { return _running; }

private:
    engine::Routine Switch(Action<> onTransaction, Action<> onComplete, bool isWait);
    bool _running = false;
};

}  // namespace marblix
