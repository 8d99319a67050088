#include "screens/infinite_scroll_view.hpp"

#include <algorithm>

#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "screens/ranking_item.hpp"
#include "ui/focus_ring.hpp"
#include "ui/key_map.hpp"

namespace marblix {

engine::RectTransform* InfiniteScrollView::Grid() const {
    engine::RectTransform* c = content.Get();
    engine::GameObject* grid = c ? c->gameObject().Find("Grid") : nullptr;
    return grid ? grid->GetComponent<engine::RectTransform>() : nullptr;
}

void InfiniteScrollView::Place(RankingItem& row, float y) {
    if (engine::RectTransform* rt = row.rectTransform.Get()) rt->anchoredPosition = {rt->anchoredPosition.x, y};
}

void InfiniteScrollView::Initialize(const std::vector<RankingData>& ranking_, const GameServices& services_) {
    _services = services_;
    for (const auto& h : items)
        if (RankingItem* row = h.Get()) world().Destroy(&row->gameObject());
    result = ranking_;
    _window = RankingRowWindow(itemHeight);
    _window.Fill(static_cast<int>(result.size()));
    countCap = _window.countCap();
    count = _window.count();
    items.clear();
    _behind = false;

    engine::RectTransform* c = content.Get();
    engine::RectTransform* grid = Grid();
    if (!c || !grid) return;
    c->anchoredPosition = {c->anchoredPosition.x, 0};  // a new fill starts at the top
    c->SetSizeWithCurrentAnchors(engine::Axis::Vertical, _window.contentHeight());
    for (int j = 1; j <= _window.rows(); ++j) {
        engine::GameObject* obj = engine::Resources::Instantiate(rankingItem, &grid->gameObject());
        RankingItem* row = obj ? obj->GetComponent<RankingItem>() : nullptr;
        if (!row) continue;
        obj->transform().localScale = {1, 1, 1};
        row->record = _services.record;
        row->social = _services.social;
        Place(*row, -itemHeight * static_cast<float>(j));
        items.emplace_back(row);
    }
    for (std::size_t k = 0; k < items.size(); ++k)
        if (RankingItem* row = items[k].Get()) row->Initialize(static_cast<int>(k) + 1, result[k]);
}

void InfiniteScrollView::OnChanged() {
    engine::RectTransform* c = content.Get();
    if (!c || items.size() != static_cast<std::size_t>(_window.rows()) || items.empty()) return;
    const int before = _window.count();
    _behind = _window.OnChanged(c->anchoredPosition.y);
    if (!_behind) return;
    count = _window.count();
    if (count > before) {
        // The top row goes below the bottom one and shows the entry that comes into view.
        temp = items.front();
        RankingItem* moved = temp.Get();
        RankingItem* bottom = items.back().Get();
        items.erase(items.begin());
        items.push_back(temp);
        if (moved && bottom && bottom->rectTransform)
            Place(*moved, bottom->rectTransform->anchoredPosition.y - itemHeight);
        const int entry = _window.entryAt(_window.rows() - 1);
        if (moved) moved->Initialize(entry + 1, result[static_cast<std::size_t>(entry)]);
    } else {
        temp = items.back();
        RankingItem* moved = temp.Get();
        RankingItem* top = items.front().Get();
        items.pop_back();
        items.insert(items.begin(), temp);
        if (moved && top && top->rectTransform) Place(*moved, top->rectTransform->anchoredPosition.y + itemHeight);
        const int entry = _window.entryAt(0);
        if (moved) moved->Initialize(entry + 1, result[static_cast<std::size_t>(entry)]);
    }
    c->SetSizeWithCurrentAnchors(engine::Axis::Vertical, _window.contentHeight());
}

bool InfiniteScrollView::OnTop() const {
    // The page keys go where all keys go: the top window, else a screen when none is open.
    const engine::GameObject* scope = FocusRing::Scope();
    const engine::GameObject* o = &gameObject();
    while (o && o != scope) o = o->parent();
    // The walk ends at null when the scope is not this object or one of its ancestors. A null
    // scope also ends there, so it has to be ruled out separately.
    return scope && o;
}

void InfiniteScrollView::Update() {
    const bool back = KeyMap::Repeated(GameAction::PageUp), on = KeyMap::Repeated(GameAction::PageDown);
    if (back == on || !OnTop()) return;
    auto* scroll = gameObject().GetComponent<engine::ScrollView>();
    const auto* view = gameObject().GetComponent<engine::RectTransform>();
    if (!scroll || !view) return;
    // A page keeps one row of the last in sight; the rows follow at once, not a frame at a time.
    const float page = std::max(itemHeight, view->size().y - itemHeight);
    scroll->ScrollBy({0, on ? page : -page});
    for (int i = 0; _behind && i < DEFAULT_COUNT; ++i) OnChanged();
}

void InfiniteScrollView::LateUpdate() {
    if (!_behind) return;
    OnChanged();
    if (_behind) engine::FrameDemand::KeepAnimating();
}

}  // namespace marblix
