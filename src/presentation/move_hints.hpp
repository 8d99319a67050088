#pragma once
// The move hint of Normal games: after a while without a move, the board lights a ball and the
// cell it should go to (FindMoveHint). Kept as the preference "MOVE_HINTS" (0 off, 1 on; on when
// absent), switched in the pause menu.
namespace marblix {

inline constexpr const char* kMoveHintsKey = "MOVE_HINTS";
inline constexpr float kMoveHintSeconds = 20;  // of play without a move before the hint shows

bool MoveHintsEnabled();
void SetMoveHintsEnabled(bool on_);

}  // namespace marblix
