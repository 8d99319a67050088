#pragma once
// The rules of a ranking list's rows, apart from their widgets: how a name is shortened, which
// medal and frame a rank earns, and which entries the at most eight recycled rows show as the
// list scrolls.
#include <deque>
#include <string>

namespace marblix {

// Names of up to 13 characters show whole; longer ones as their first 10 characters and "...".
// Characters, not bytes: a UTF-8 name is never cut inside a character.
std::string RankingItemName(const std::string& name_);

enum class RankMedal { Gold, Silver, Bronze, Normal };
RankMedal MedalForRank(int rank_);
// The frame sprite of a rank: 0, 1, 2 for the first three, 3 for all others.
int FrameIndexForRank(int rank_);

// The rows of one list: at most DEFAULT_COUNT exist; scrolling moves one row from one end to the
// other per step. Row entries are indices into the list (0-based); the rank shown is entry + 1.
class RankingRowWindow {
public:
    static constexpr int DEFAULT_COUNT = 8;
    static constexpr float kScrollSlack = 60;

    explicit RankingRowWindow(float itemHeight = 120) : _itemHeight(itemHeight) {}

    void Fill(int entries_);
    // Given the content's vertical position (growing towards the lower entries), moves at most
    // one row; true when one moved.
    bool OnChanged(float y);

    int rows() const { return static_cast<int>(_shown.size()); }
    // Entry shown by the row at position i from the top.
    int entryAt(int i) const { return _shown.at(i); }
    int count() const { return _count; }
    int countCap() const { return _countCap; }
    float contentHeight() const { return _contentHeight; }

private:
    float _itemHeight;
    std::deque<int> _shown;
    int _count = 0;
    int _countCap = 0;
    float _contentHeight = 0;
};

}  // namespace marblix
