/*
 * Gives a cell's tile one of two shades, chosen by the caller.
 */
#include "presentation/cell_look.hpp"

#include "platform/render/sprite_renderer.hpp"

namespace marblix {

void CellLook::SetCheckerShade(bool alternate_) {
    if (tile) tile->sprite = alternate_ ? shadeB : shadeA;
}

}  // namespace marblix
