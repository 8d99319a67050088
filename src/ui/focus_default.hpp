#pragma once
// Marks the button a dialog's focus ring starts on: the safe way forward (Resume, Stay, Continue),
// so that Enter straight after a window opens never does anything the player would regret.
#include "platform/core/component.hpp"

namespace marblix {

class FocusDefault : public engine::Component {};

}  // namespace marblix
