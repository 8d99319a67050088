#pragma once

namespace engine {

// Lets animation clips move UI objects (anchored position) and fade them (canvas group alpha).
// Idempotent; the event system's installation calls it, so every world with UI has it.
void RegisterWidgetAnimation();

}  // namespace engine
