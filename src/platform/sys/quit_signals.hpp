#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to quit the way closing the window does: the frame loop ends
// after the current frame and everything saves on the way out.
namespace engine {

void InstallQuitSignals();

}  // namespace engine
