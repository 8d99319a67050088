#pragma once
// One screen's wait for an answer from the network. It always ends, and once: with the answer, with
// a failure, at once when the device is offline, or when its bound has passed on the game's real-time
// clock (unscaled: a sign-in sheet that stops game time does not stop it). Only the latest wait
// counts: an answer to an ask that was given up on, or made again, is turned away by its ticket.
namespace marblix {

enum class WaitEnd { None, Answered, Failed, Offline, TimedOut };

class NetworkWait {
public:
    // The longest a screen waits: the bound of every request to the game service.
    static constexpr double kBoundSeconds = 60;

    // Starts a new wait (an earlier one is forgotten) and returns its ticket.
    int Begin(double boundSeconds = kBoundSeconds);
    // The bound starts again from now: a time the player, not the network, is taking.
    void Restart();
    // The answer, or the failure, of the ask with this ticket: true when it ended the current wait.
    bool Answer(int ticket);
    bool Fail(int ticket);
    // Once per frame while waiting: ends the wait when the device is offline or the bound has passed.
    void Poll();

    bool waiting() const { return _ticket != 0 && end_ == WaitEnd::None; }
    WaitEnd end() const { return end_; }
    int ticket() const { return _ticket; }

private:
    bool End(int ticket, WaitEnd how);
    int _ticket = 0;
    double _bound = kBoundSeconds;
    double _deadline = 0;
    WaitEnd end_ = WaitEnd::None;
};

}  // namespace marblix
