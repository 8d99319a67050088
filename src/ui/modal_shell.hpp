#pragma once
// The operations every dialog and popup answers to, for its own kind of parameter record. The
// managers call Initialize when the view is made, WalkIn when it becomes current, WalkOut when it
// starts to hide, and wait GetWalkOutTime seconds of game time before destroying it.
#include <memory>

#include "platform/core/component.hpp"
#include "ui/game_services.hpp"
#include "ui/modal_view.hpp"
#include "ui/screen_fit.hpp"

namespace marblix {

template <class Params>
class ModalShell : public ModalView {
public:
    // The scene's services, handed over by the manager before Initialize.
    GameServices services;

    // Receives the record given to Show (possibly none). Base: fits the view to narrow screens.
    virtual void Initialize(std::shared_ptr<Params>) { ApplyScreenFit(transform()); }
    // The view became current.
    virtual void WalkIn() {}
    // The view starts to hide.
    virtual void WalkOut() {}
    // Seconds of game time the manager waits after WalkOut before destroying the view.
    virtual float GetWalkOutTime() { return 0; }
    virtual float GetWalkOutEffectsTime() { return 0; }
    virtual float GetWalkInEffectsTime() { return 0; }
};

}  // namespace marblix
