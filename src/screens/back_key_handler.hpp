#pragma once
// The back key of the desktop (Escape, pad B). On the social sign-in sheet it is Cancel. In play it lets go of a chosen
// ball, else opens the pause menu; over a dialog or popup it does what that window's own way out does; on the Home
// screen with nothing open it asks whether to quit. Lives across scenes. It also pauses a game that
// stops being seen.
#include "platform/core/component.hpp"

namespace engine {
class World;
}

namespace marblix {

class BackKeyHandler : public engine::Component {
public:
    // Places the handler once; later calls (and later scenes) keep the first one.
    static void Install(engine::World& world_);

    void Awake() override;
    void Update() override;

    // What one press of the back key does now.
    static void OnBackKey();
    // The game stopped being seen (a hidden page, a locked phone, another app, a minimised window): a
    // game in play pauses as the pause menu does; whatever is open already stays as it is.
    static void OnLeftForeground();
};

}  // namespace marblix
