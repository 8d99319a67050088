#pragma once
// One row of a ranking list: rank, name, score, the player's picture in its frame, a medal for the
// first three and a highlight on the player's own row. Rows are recycled as the list scrolls, so a
// picture that arrives for the entry a row showed before is dropped.
#include <array>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/render/sprite.hpp"
#include "service/ranking_data.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace marblix {

class DataManager;
class FacebookManager;

class RankingItem : public engine::Component {
public:
    // Width of the pictures asked of the social client.
    static constexpr int kPictureWidth = 150;

    engine::Handle<engine::Text> rank;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> score;
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Image> border;
    std::array<engine::SpritePtr, 4> frames;  // ranks 1, 2, 3 and all others
    engine::Handle<engine::GameObject> Gold;
    engine::Handle<engine::GameObject> Silver;
    engine::Handle<engine::GameObject> Bronze;
    engine::Handle<engine::GameObject> Normal;
    engine::Handle<engine::GameObject> focus;  // on the player's own row
    engine::Handle<engine::RectTransform> rectTransform;
    // The list's context: whose row is the player's own, and where the pictures come from.
    engine::Handle<DataManager> record;
    engine::Handle<FacebookManager> social;

    void Awake() override;
    void Initialize(int rank_, const RankingData& data_);
    // The row was tapped: its list's onRowTapped hears of the entry it shows.
    void OnTapped();

    const RankingData& rankingData() const { return _rankingData; }
    int shownRank() const { return _rank; }

private:
    RankingData _rankingData;
    int _rank = 0;
    engine::SpritePtr _plainPicture;
};

}  // namespace marblix
