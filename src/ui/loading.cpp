/*
 * Steps a text label through its dot cycle in an endless routine begun by Start.
 */
#include "ui/loading.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

void Loading::Start() { StartRoutine(Cycle()); }

engine::Routine Loading::Cycle() {
    static constexpr const char* kSteps[] = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    auto* label = gameObject().GetComponent<engine::Text>();
    for (;;) {
        // Brings any count into 0-3, as % keeps the sign: -1 gives 3, and 5 gives 1.
        int step = ((count % 4) + 4) % 4;
        if (label && !label->IsDestroyed()) {
            label->text = kSteps[step];
        }
        count = (step + 1) % 4;
        co_await engine::WaitSeconds(0.25);
    }
}

}  // namespace marblix
