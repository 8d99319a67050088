// The rules' dice in the browser build: prints each known case that does not match and exits 1, or
// "dice: N cases match" and 0. Built with emscripten and run by the browser test.
#include <cstdio>

#include "rules/dice.hpp"
#include "../../rules/dice_known_values.hpp"

int main() {
    using marblix::Dice;
    int wrong = 0;
    for (const marblix::dice_known_values::Case& c : marblix::dice_known_values::kCases) {
        Dice dice(c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            const int got = dice.Range(c.lo, c.hi);
            if (got == c.draws[i]) continue;
            std::printf("dice: seed %llu [%d, %d) draw %zu: %d, expected %d\n", static_cast<unsigned long long>(c.seed),
                        c.lo, c.hi, i, got, c.draws[i]);
            ++wrong;
        }
    }
    if (wrong == 0) std::printf("dice: %zu cases match\n", marblix::dice_known_values::kCases.size());
    return wrong == 0 ? 0 : 1;
}
