#pragma once
// What dialogs and popups share: the close protocol and the textures released after they go.
//
// Close protocol: a button handler calls PlayClose (optionally with the follow-up), which plays the
// template's animator state "Close"; the clip ends with the event "Hide", which calls Hide(); Hide
// runs OnCloseFinish if one is set and otherwise hides the view through its manager.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/texture.hpp"
#include "ui/action.hpp"

namespace marblix {

namespace detail {
template <class Traits>
struct ModalStack;
}

// Name of the animator states and of the clip event that ends the close animation.
inline constexpr const char* kOpenState = "Open";
inline constexpr const char* kCloseState = "Close";
inline constexpr const char* kHideEvent = "Hide";
// Clip event at the end of the open animation, for views that wait for it.
inline constexpr const char* kOpenFinishEvent = "OpenFinish";

class ModalView : public engine::Component {
public:
    // Released explicitly once the view has been destroyed (large artwork of this view only).
    std::vector<engine::TexturePtr> texturesUnloadWhenDestroy;
    // The follow-up of the close animation; run by Hide instead of hiding through the manager.
    Action<> OnCloseFinish;

    void Awake() override;

    // Plays "Close" and stores the follow-up (if given). Repeated calls while closing are ignored,
    // so a double tap cannot start two follow-ups. Without a "Close" state, Hide runs at once.
    void PlayClose(Action<> onCloseFinish_ = {});
    bool IsClosing() const { return _closing; }

    // Called when the close animation ends.
    virtual void Hide();

    // True from the manager's Hide until the view is destroyed.
    bool IsWalkingOut() const { return _walkingOut; }

protected:
    virtual void HideThroughManager() = 0;

private:
    template <class Traits>
    friend struct detail::ModalStack;
    bool _closing = false;
    bool _walkingOut = false;
};

}  // namespace marblix
