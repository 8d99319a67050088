#include "rules/path_finder.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/cell_bits.hpp"

namespace marblix {
namespace {

constexpr int kCells = GameConfig::CELL_COUNT;
constexpr int kWidth = GameConfig::COLUMN_AMOUNT;
// Stands for "no neighbour": always blocked, so it is never queued.
constexpr int kNone = kCells;

// Neighbours of every cell in the order the search asks for them: left, right, down, up.
struct NeighbourTable {
    std::uint8_t n[kCells][4];
    constexpr NeighbourTable() : n{} {
        for (int i = 0; i < kCells; ++i) {
            const int x = i % kWidth, y = i / kWidth;
            n[i][0] = static_cast<std::uint8_t>(x > 0 ? i - 1 : kNone);
            n[i][1] = static_cast<std::uint8_t>(x < kWidth - 1 ? i + 1 : kNone);
            n[i][2] = static_cast<std::uint8_t>(y > 0 ? i - kWidth : kNone);
            n[i][3] = static_cast<std::uint8_t>(y < GameConfig::ROW_AMOUNT - 1 ? i + kWidth : kNone);
        }
    }
};
constexpr NeighbourTable kNeighbours;

// Cell numbers and flags are 16-bit: byte arrays would alias everything (unsigned char may),
// forcing the compiler to reload every value after every store.
using Cell = std::uint16_t;

// A link array's slots from here on take the links of neighbours that were not queued: an
// offset rather than a choice keeps the write free of a branch or a select.
constexpr unsigned kDiscard = 128;
// Slots of a link array: every cell, the "no neighbour" slot, and the discarded links.
constexpr int kLinkSlots = kDiscard + kCells + 1;

constexpr Cell kBlocked = 1;  // a Full ball, or the "no neighbour" slot
constexpr Cell kClosedA = 2;  // in the start side's closed list
constexpr Cell kClosedB = 4;  // in the destination side's closed list
static_assert((kBlocked | kClosedA | kClosedB) < kDiscard, "the flags stay below the discard offset");

// An open list: a first-in first-out queue that may hold a cell many times over. It starts in a
// buffer on the stack and moves to the heap only on boards that queue unusually many copies.
class OpenList {
public:
    explicit OpenList(int first) : q_(local_) { q_[0] = static_cast<Cell>(first); }
    bool Empty() const { return head_ == tail_; }

    // Takes the front record, closes it for this side and queues its neighbours that are neither
    // blocked nor closed for this side, linking each to it. Every neighbour is written and the
    // tail moves only past those that qualify: no branch to mispredict.
    // Always inlined: the search's arrays are then known apart, so a link written does not make
    // the compiler read the flags again.
    [[gnu::always_inline]] int Expand(Cell* flags, Cell closedFlag, Cell* link) {
        if (tail_ + 4 > capacity_) Grow();
        const int cell = q_[head_++];
        flags[cell] |= closedFlag;
        const Cell stop = kBlocked | closedFlag;
        std::size_t tail = tail_;
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const unsigned n = kNeighbours.n[cell][k];
            // kDiscard when the neighbour is blocked or closed for this side (its flags stay far
            // below kDiscard, so adding kDiscard - 1 carries into that bit exactly then), else 0.
            const unsigned skip = ((flags[n] & stop) + (kDiscard - 1)) & kDiscard;
            q_[tail] = static_cast<Cell>(n);
            tail += (skip ^ kDiscard) / kDiscard;
            link[n + skip] = static_cast<Cell>(cell);
        }
        tail_ = tail;
        return cell;
    }

private:
    void Grow() {
        // Entries already taken are never read again: keep only [head, tail).
        std::vector<Cell> bigger(capacity_ * 2);
        std::copy(q_ + head_, q_ + tail_, bigger.begin());
        tail_ -= head_;
        head_ = 0;
        heap_.swap(bigger);
        q_ = heap_.data();
        capacity_ = heap_.size();
    }

    static constexpr std::size_t kLocal = 1024;
    Cell local_[kLocal];
    std::vector<Cell> heap_;
    Cell* q_;
    std::size_t capacity_ = kLocal;
    std::size_t head_ = 0, tail_ = 1;
};

// Whether `side` has closed `cell` or one of its unblocked neighbours.
bool ClosedAtOrNextTo(const Cell* flags, Cell side, int cell) {
    if (flags[cell] & side) return true;
    for (int k = 0; k < 4; ++k) {
        const int n = kNeighbours.n[cell][k];
        if ((flags[n] & (kBlocked | side)) == side) return true;
    }
    return false;
}

// Whether the two sides can ever close a common cell, by flooding the start side's reach. Both
// reaches are the origin plus whole groups of connected unblocked cells, so they meet exactly
// when the start side reaches the destination or one of its unblocked neighbours.
bool SidesCanMeet(const MirrorGrid& grid, int s, int d) {
    using namespace cell_bits;
    const CellBits open = kBoard & ~CellsOfSize(grid, ItemState::Full);
    const CellBits reach = Reach(CellBits{1} << s, open);
    const CellBits at = CellBits{1} << d;
    const CellBits nextTo =
        (((at << 1) & kHasLeft) | ((at >> 1) & kHasRight) | (at << kWidth) | (at >> kWidth)) & kBoard;
    return (reach & (at | (nextTo & open))) != 0;
}

constexpr TileLocation Location(int i) { return {i % kWidth, i / kWidth}; }

// Most searches meet within a few dozen expansions; past this many the sides might be apart
// for good, which is worth a flood to find out before sweeping both of them copy by copy.
constexpr int kExpansionsBeforeFlood = 48;

}  // namespace

bool GetPath(const MirrorGrid& grid_, TileLocation start_, TileLocation destination_, Route& route_) {
    route_.clear();
    if (!IsOnBoard(start_) || !IsOnBoard(destination_) || start_ == destination_) return false;
    const int s = start_.yCord * kWidth + start_.xCord;
    const int d = destination_.yCord * kWidth + destination_.xCord;

    // Full balls block; empty cells and Half balls are passable.
    Cell flags[kCells + 1];
    cell_bits::MarkCellsOfSize(grid_, ItemState::Full, kBlocked, flags);
    flags[kNone] = kBlocked;

    OpenList openA(s), openB(d);
    Cell preTile[kLinkSlots], nextTile[kLinkSlots];
    int meet = -1;
    // Once the sides are known to meet, the loop runs to the meeting; until then it stops as soon
    // as they are known not to, which the search as written would only learn after both its open
    // lists ran dry.
    bool willMeet = false;
    int budget = kExpansionsBeforeFlood;
    // In each round the start side expands one record, then the destination side; a side has met
    // the other when the record it took is already in the other side's closed list.
    for (;;) {
        if (!openA.Empty()) {
            const int a = openA.Expand(flags, kClosedA, preTile);
            if (flags[a] & kClosedB) {
                meet = a;
                break;
            }
        }
        if (!openB.Empty()) {
            const int b = openB.Expand(flags, kClosedB, nextTile);
            if (flags[b] & kClosedA) {
                meet = b;
                break;
            }
        }
        if (openA.Empty() && openB.Empty()) return false;
        if (willMeet) continue;
        // A side whose open list ran dry has closed all it ever will.
        if (openA.Empty()) {
            if (!ClosedAtOrNextTo(flags, kClosedA, d)) return false;
            willMeet = true;
        } else if (openB.Empty()) {
            if (!ClosedAtOrNextTo(flags, kClosedB, s)) return false;
            willMeet = true;
        } else if (--budget == 0) {
            if (!SidesCanMeet(grid_, s, d)) return false;
            willMeet = true;
        }
    }

    // Back from the meeting record to the start (start excluded), then on to the destination.
    // Every link points to a record closed earlier, so both walks end within the board's size.
    Cell back[kCells];
    int backCount = 0;
    for (int c = meet; c != s; c = preTile[c]) {
        if (backCount == kCells) return false;
        back[backCount++] = static_cast<Cell>(c);
    }
    for (int k = backCount - 1; k >= 0; --k) route_.push_back(Location(back[k]));
    for (int c = meet; c != d;) {
        if (route_.full()) {
            route_.clear();
            return false;
        }
        c = nextTile[c];
        route_.push_back(Location(c));
    }
    return true;
}

std::optional<Route> GetPath(const MirrorGrid& grid_, TileLocation start_, TileLocation destination_) {
    Route route;
    if (!GetPath(grid_, start_, destination_, route)) return std::nullopt;
    return route;
}

}  // namespace marblix
