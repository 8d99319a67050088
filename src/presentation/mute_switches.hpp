#pragma once
// The music and sound switches, as the pause menu and the play screen's sound board both show them:
// a tap turns its channel over (AudioManager keeps the choice in the preference store), and each
// switch shows its "OffIcon" while its channel is muted, whichever of the two screens changed it.
// Sits on the view's object; the paths lead from there to the two buttons.
#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class AudioManager;

class MuteSwitches : public engine::Component {
public:
    engine::Handle<AudioManager> audio;  // from the view's context, set by whoever builds or shows it
    std::string musicPath;
    std::string soundPath;
    // After the icons were brought up to date (the board's toggle shows silence too).
    std::function<void()> onRefreshed;

    void Start() override;
    // Follows switches turned elsewhere, looking only when a channel changed.
    void Update() override;

    void ToggleMusic();
    void ToggleSound();
    void Refresh();

    // A switch's "OffIcon" (the slash over its glyph), shown while it is off.
    static void ShowOffIcon(engine::GameObject* button, bool off);

private:
    int _seenChanges = -1;
};

}  // namespace marblix
