#pragma once
// What an animation track drives on its target object, and how each kind of value is written.
#include <functional>

#include "platform/core/math.hpp"

namespace engine {

class GameObject;

// Float properties (Rotation in degrees, Alpha, Active) carry their value in x; Active is on above 0.5.
enum class AnimProperty { LocalPosition, AnchoredPosition, Scale, Rotation, Alpha, Active, Custom };

using PropertyApplier = std::function<void(GameObject&, Vec3)>;

// The writer used for a property. Widgets register theirs (anchored position, canvas-group alpha) at
// start-up; wrap DefaultPropertyApplier to keep the built-in behaviour for objects without them.
void SetPropertyApplier(AnimProperty property, PropertyApplier apply);
PropertyApplier DefaultPropertyApplier(AnimProperty property);
void ApplyProperty(AnimProperty property, GameObject& target, Vec3 value);

}  // namespace engine
