#include "screens/ranking_rows.hpp"

#include <algorithm>

namespace marblix {

namespace {

// Byte offset where character `n` starts (or the end).
std::size_t CharacterOffset(const std::string& s, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < s.size() && seen < n; ++seen) {
        // Steps over the lead byte, then the loop skips its continuation bytes (10xxxxxx), so a
        // two-byte letter counts once.
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

std::size_t CharacterCount(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string RankingItemName(const std::string& name_) {
    // Ten characters plus three dots make 13, so shortening a name of 13 or fewer would save
    // nothing.
    if (CharacterCount(name_) <= 13) return name_;
    return name_.substr(0, CharacterOffset(name_, 10)) + "...";
}

RankMedal MedalForRank(int rank_) {
    switch (rank_) {
        case 1: return RankMedal::Gold;
        case 2: return RankMedal::Silver;
        case 3: return RankMedal::Bronze;
        default: return RankMedal::Normal;
    }
}

int FrameIndexForRank(int rank_) { return rank_ >= 1 && rank_ <= 3 ? rank_ - 1 : 3; }

void RankingRowWindow::Fill(int entries_) {
    entries_ = std::max(entries_, 0);
    _countCap = entries_ - DEFAULT_COUNT;
    _count = 0;
    _shown.clear();
    const int rows = std::min(entries_, DEFAULT_COUNT);
    for (int k = 0; k < rows; ++k) _shown.push_back(k);
    _contentHeight = static_cast<float>(rows) * _itemHeight;
}

bool RankingRowWindow::OnChanged(float y) {
    if (_count < _countCap && y > kScrollSlack + _itemHeight * static_cast<float>(_count + 1)) {
        _shown.pop_front();
        _shown.push_back(_count + DEFAULT_COUNT);
        _contentHeight += _itemHeight;
        ++_count;
        return true;
    }
    if (_count >= 1 && y < kScrollSlack + _itemHeight * static_cast<float>(_count)) {
        _shown.pop_back();
        _shown.push_front(_count - 1);
        _contentHeight -= _itemHeight;
        --_count;
        return true;
    }
    return false;
}

}  // namespace marblix
