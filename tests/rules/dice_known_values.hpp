#pragma once
// Numbers the rules' dice must give for a few seeds and ranges, whatever the compiler and its
// standard library: the native tests and the browser build's check both read this one table, so a
// seeded game deals alike on the desktop, in the browser and in the service.
#include <array>
#include <cstdint>

namespace marblix::dice_known_values {

struct Case {
    std::uint64_t seed;
    int lo, hi;
    std::array<int, 10> draws;  // the first ten of Dice(seed).Range(lo, hi)
};

inline constexpr std::array<Case, 7> kCases{{
    {42ull, 0, 100, {75, 63, 75, 13, 90, 9, 57, 37, 27, 39}},
    {42ull, 0, 81, {61, 51, 60, 11, 73, 7, 46, 30, 22, 31}},
    {1ull, 0, 6, {0, 0, 2, 0, 2, 5, 2, 0, 3, 3}},
    {7ull, -5, 5, {2, 4, -4, 3, -4, -5, 3, 4, -3, 2}},
    {0x9E3779B97F4A7C15ull, 0, 3, {2, 2, 1, 1, 0, 2, 2, 1, 0, 1}},
    {12345ull,
     0,
     2147483647,
     {768003981, 859943971, 1480439399, 1202022984, 1233624759, 446012009, 61552677, 1479454049, 1007907188,
      444856811}},
    {5ull, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

}  // namespace marblix::dice_known_values
