#pragma once
// What the load-game dialog runs once the player has answered.
#include <utility>

#include "ui/action.hpp"
#include "ui/dialog_params.hpp"

namespace marblix {

struct LoadGameDialogParams : DialogParams {
    Action<> onLoad;
    explicit LoadGameDialogParams(Action<> onLoad_) : onLoad(std::move(onLoad_)) {}
};

}  // namespace marblix
