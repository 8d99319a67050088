#pragma once
// A marker on template objects whose sorting layer is chosen on the template; it does nothing.
#include "platform/core/component.hpp"

namespace marblix {

class SortingLayerExposed : public engine::Component {};

}  // namespace marblix
