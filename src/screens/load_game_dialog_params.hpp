#pragma once
// What the load-game dialog runs once the player has answered, or once it is dismissed unanswered.
#include <utility>

#include "ui/action.hpp"
#include "ui/dialog_params.hpp"

namespace marblix {

struct LoadGameDialogParams : DialogParams {
    Action<> onLoad;
    Action<> onDismiss;  // Back: neither answer; the player stays on Home with the saved game kept
    explicit LoadGameDialogParams(Action<> onLoad_, Action<> onDismiss_ = nullptr)
        : onLoad(std::move(onLoad_)), onDismiss(std::move(onDismiss_)) {}
};

}  // namespace marblix
