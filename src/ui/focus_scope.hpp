#pragma once
// Marks a screen whose buttons the focus ring may visit when no dialog or popup is open (the Home
// screen's shop, rankings, sign-in and info). There Tab and Shift+Tab bring the ring and move it;
// the arrows keep their own job on that screen, and Confirm presses the ring's button while it shows.
#include "platform/core/component.hpp"

namespace marblix {

class FocusScope : public engine::Component {};

}  // namespace marblix
