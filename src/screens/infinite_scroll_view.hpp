#pragma once
// A ranking list that keeps at most DEFAULT_COUNT rows alive whatever its length: as the player
// scrolls, the row that leaves one end moves to the other and shows the next entry, and the content
// grows (or shrinks) by one row, so the list reaches only as far as the player has scrolled.
//
// Layout: `content` is the scrolled rectangle (top edge fixed, y growing as the list scrolls
// towards its lower entries); its child "Grid" hangs from the content's top edge and holds the
// rows, row j (from 1) with its bottom edge at -itemHeight * j.
#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "screens/ranking_rows.hpp"
#include "service/ranking_data.hpp"
#include "ui/game_services.hpp"

namespace engine {
class RectTransform;
struct Template;
}  // namespace engine

namespace marblix {

class RankingItem;

class InfiniteScrollView : public engine::Component {
public:
    static constexpr int DEFAULT_COUNT = RankingRowWindow::DEFAULT_COUNT;

    const engine::Template* rankingItem = nullptr;  // the row template
    float itemHeight = 120;
    engine::Handle<engine::RectTransform> content;
    std::vector<engine::Handle<RankingItem>> items;  // top to bottom
    std::vector<RankingData> result;
    int count = 0;
    int countCap = 2;
    engine::Handle<RankingItem> temp;
    // A tap on a row (a drag scrolls instead); none: rows are not tapped.
    std::function<void(const RankingData&)> onRowTapped;

    // Fills the list with these entries, from the top, each row reading the player record and the
    // social client of the context. The rows of an earlier fill go.
    void Initialize(const std::vector<RankingData>& ranking_, const GameServices& services_);
    // Bound to the scroll view's position changes: moves at most one row.
    void OnChanged();
    // Page Up / Page Down (a pad's shoulders) turn a page of the list on top of the screen.
    void Update() override;
    // A fast flick can pass more than one row between two position changes: the rows catch up
    // one a frame.
    void LateUpdate() override;

private:
    engine::RectTransform* Grid() const;
    bool OnTop() const;
    void Place(RankingItem& row, float y);
    RankingRowWindow _window;
    GameServices _services;
    bool _behind = false;
};

}  // namespace marblix
