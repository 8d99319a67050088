#pragma once
// The hammer, the bomb and the TNT as turns of the play session: each checks its target, takes
// its balls off the board without points or coins, forgets the undo history and keeps a movable
// ball on the board. A rejected turn (no target) changes nothing.
//
// A full Normal board ends the game but offers a last chance (the bomb offer): there an item may
// still act, and a turn that does so lets the game go on.
#include "rules/play_session.hpp"

namespace marblix {

// The game is over only because a Normal board filled up: an item may still clear room.
bool AwaitsItem(const PlaySession& session_);

// The Full ball at cell_ goes. result_.removed holds that cell.
void UseHammer(PlaySession& session_, TileLocation cell_, TurnResult& result_);
// Every ball (either size) of the 3 x 3 square around centre_ goes; result_.removed lists them in
// the order of the light balls, column by column from the left, each column from the bottom.
void UseBomb(PlaySession& session_, TileLocation centre_, TurnResult& result_);
// The ball at cell_ and every other ball of its colour (either size) go; result_.removed starts
// with cell_ (the core), then the others row by row.
void UseTNT(PlaySession& session_, TileLocation cell_, TurnResult& result_);

// The item's turn by identifier (Hammer, Bomb or TNT); any other identifier is rejected.
void UseItem(PlaySession& session_, PowerItemID item_, TileLocation cell_, TurnResult& result_);

}  // namespace marblix
