#pragma once
// One step of a rolling coin counter (the HUD's and the shop's): the shown value moves towards the
// balance by max(1, speed) per step in the roll's direction (1 up, -1 down), may overshoot for one
// step, then settles on the balance and comes to rest (direction 0).
namespace marblix {

// Answers whether the shown value was touched (and its label wants rewriting); at rest it is not.
inline bool RollCoinStep(int& curCoin_, int speed_, int& direction_, int balance_) {
    if (direction_ == 0) return false;
    const int step = speed_ > 1 ? speed_ : 1;
    if (direction_ == 1) {
        if (curCoin_ < balance_) {
            curCoin_ += step;
        } else {
            curCoin_ = balance_;
            direction_ = 0;
        }
    } else {
        if (balance_ < curCoin_) {
            curCoin_ -= step;
        } else {
            curCoin_ = balance_;
            direction_ = 0;
        }
    }
    return true;
}

}  // namespace marblix
