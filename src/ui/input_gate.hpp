#pragma once
// Who may take a key or pad press this frame. A fade or a full-screen advert owns the whole screen;
// an open dialog or popup owns the keys until it closes; only then do the board and the Home
// carousel hear them.
namespace marblix {

struct InputGate {
    // A scene fade or a full-screen advert is on screen: no key does anything of the game's.
    static bool ScreenBusy();
    // A dialog or popup is open (its focus ring takes the keys), or the social sign-in sheet (its own).
    static bool ModalOpen();
    // Neither: the screen beneath may use the keys.
    static bool ScreenFree() { return !ScreenBusy() && !ModalOpen(); }
};

}  // namespace marblix
