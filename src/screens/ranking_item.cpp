#include "screens/ranking_item.hpp"

#include <string>

#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/ranking_rows.hpp"
#include "social/facebook_manager.hpp"

namespace marblix {

namespace {

void Show(const engine::Handle<engine::GameObject>& marker, bool on) {
    if (engine::GameObject* o = marker.Get()) o->SetActive(on);
}

void Write(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

}  // namespace

void RankingItem::Awake() {
    // A transform that is already set is kept; otherwise the row uses the one on its own object.
    if (!rectTransform) rectTransform.Reset(gameObject().GetComponent<engine::RectTransform>());
}

void RankingItem::OnTapped() {
    for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* list = o->GetComponent<InfiniteScrollView>()) {
            if (list->onRowTapped) list->onRowTapped(_rankingData);
            return;
        }
}

void RankingItem::Initialize(int rank_, const RankingData& data_) {
    _rankingData = data_;
    _rank = rank_;
    Write(name, RankingItemName(data_.name.value_or("")));
    Write(rank, std::to_string(rank_) + ". ");
    Write(score, std::to_string(data_.bestScore));

    const DataManager* data = record.Get();
    const bool own = data && data->playerData && data->playerData->uuid == data_.uuid;
    Show(focus, own);

    const RankMedal medal = MedalForRank(rank_);
    Show(Gold, medal == RankMedal::Gold);
    Show(Silver, medal == RankMedal::Silver);
    Show(Bronze, medal == RankMedal::Bronze);
    Show(Normal, medal == RankMedal::Normal);
    if (engine::Image* frame = border.Get()) frame->sprite = frames[static_cast<std::size_t>(FrameIndexForRank(rank_))];

    FacebookManager* pictures = social.Get();
    // Until this entry's picture comes, the row shows the plain one, never the last entry's.
    if (engine::Image* picture = avatar.Get()) {
        if (!_plainPicture) _plainPicture = picture->sprite;  // the template's, for a scene without one
        picture->sprite = pictures && pictures->avatarDefault ? pictures->avatarDefault : _plainPicture;
    }
    if (!pictures) return;  // no social client: the plain picture stays
    const std::string id = data_.fbID.value_or("");
    engine::Handle<RankingItem> self(this);
    pictures->GetPictureByUserID(
        id,
        [self, id](engine::SpritePtr picture) {
            RankingItem* row = self.Get();
            // The row may have been recycled to another entry while the picture was on its way.
            if (!row || row->_rankingData.fbID.value_or("") != id) return;
            if (engine::Image* image = row->avatar.Get(); image && picture) image->sprite = std::move(picture);
        },
        kPictureWidth);
}

}  // namespace marblix
