#pragma once
// The busy indicator's ring of dots, turning one dot at a time. It turns on real time, so it keeps
// turning while a sign-in sheet has stopped the game's clock.
namespace engine {
class GameObject;
}  // namespace engine

namespace marblix {

// Shows the ring on `o` (sized by its rectangle, 96 x 96 design pixels) and sets it turning.
void ShowBusySpinner(engine::GameObject* o);

}  // namespace marblix
