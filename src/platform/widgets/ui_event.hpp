#pragma once
// A list of callbacks a widget fires (a button's click, a toggle's change). Listeners added while the
// event fires first hear the next one.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A copy: a listener may add listeners or clear the list (a dialog closing itself).
        auto copy = listeners_;
        for (auto& fn : copy) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
