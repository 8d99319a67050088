#pragma once
// Fitting design-size layouts (720 x 1280) onto narrower screens.
#include <optional>

namespace engine {
class Transform;
}

namespace marblix {

inline constexpr float kDesignAspect = 720.0f / 1280.0f;  // 0.5625
inline constexpr float kFitAspectLimit = 0.74f;

// The scale for a dialog, popup, board or listed screen object: (screen width / height) / 0.5625
// on screens narrower than 0.74; none on wider ones, which keep their own scale.
std::optional<float> ScreenFitScale();

// Applies the fit scale to all three axes when the screen calls for it; otherwise leaves the scale.
void ApplyScreenFit(engine::Transform& t);

// The shape (width / height) of the screen the game's layout sees: the whole screen where the fit
// rule applies (narrower than kFitAspectLimit); on any wider one (a landscape window, a phone or
// tablet on its side) the 9:16 column the game is shown in. 0 without a screen.
float LayoutAspect();

}  // namespace marblix
