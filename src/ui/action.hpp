#pragma once
// Callbacks with zero, one or two arguments; an empty action is skipped when invoked.
#include <functional>
#include <utility>

namespace marblix {

template <class... Args>
using Action = std::function<void(Args...)>;

template <class... Args, class... Given>
void Invoke(const Action<Args...>& action, Given&&... args) {
    if (action) action(std::forward<Given>(args)...);
}

}  // namespace marblix
