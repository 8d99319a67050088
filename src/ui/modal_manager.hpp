#pragma once
// What DialogManager and PopupManager share: a view is shown on the manager a part holds in its
// context (`if (DialogManager* d = services.dialogs.Get()) d->Show(id)`); hiding and asking what is
// on screen are answered by the scene's live manager (with none, Hide does nothing and there is no
// current view). The mechanics
// are in modal_stack.hpp; each manager names its fields there in a Traits of its own.
#include "ui/action.hpp"
#include "ui/game_services.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
struct Template;
}

namespace marblix {

template <class Manager, class View, class Index, class ParamsPtr>
class ModalManager : public SingletonMono<Manager> {
public:
    // The scene's services, which every view shown gets (set where the scene places its managers).
    GameServices services;

    // Shows the identifier's view on this manager's layer.
    void Show(Index id, ParamsPtr params = nullptr);
    // Hides the current view.
    static void Hide();
    static void Hide(View* view);
    // Hides the view (after its walk-out), then runs the callback.
    static void HideAndRun(View* view, Action<> callback);

protected:
    static View* Current();
    static bool HasAny();
    // Loads the identifier's template (each call loads it again), or none.
    static const engine::Template* Prefab(Index id);
};

}  // namespace marblix
