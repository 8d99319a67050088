#include "presentation/gui_manager_main.hpp"

#include "platform/widgets/canvas.hpp"
#include "rules/saturating.hpp"
#include "rules/saved_game.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/game_manager.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/coin_roll.hpp"
#include "presentation/color_symbols.hpp"
#include "presentation/draw_above_hud.hpp"
#include "presentation/resources_manager.hpp"
#include "presentation/screen_config.hpp"
#include "presentation/score_board.hpp"
#include "social/ads_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/count_text.hpp"

namespace marblix {

namespace {
constexpr float kFreeBombWait = 1.0f;
constexpr float kFreeBombFlight = 1.0f;

void SetText(engine::Text* label_, const std::string& text_) {
    if (!label_ || label_->text == text_) return;
    label_->text = text_;
}

void Show(engine::GameObject* obj_, bool on_) {
    if (obj_ && obj_->activeSelf() != on_) obj_->SetActive(on_);
}
}  // namespace

float GUIManager_Main::BannerRoom(float dpi_, int screenWidth_, int screenHeight_) {
    if (screenWidth_ <= 0 || screenHeight_ <= 0) return 0;
    return dpi_ * 50.0f / 160.0f / engine::Canvas::ScaleFor(screenWidth_, screenHeight_);
}

int GUIManager_Main::coin() const {
    const DataManager* data = services.record.Get();
    return data ? data->GetCoin() : 0;
}

void GUIManager_Main::coin(int value) {
    if (value > coin()) speed = (value - curCoin) / 10;
    isChanged = 1;
}

void GUIManager_Main::HoldCoins(int amount_) { coinsInFlight += std::max(0, amount_); }

void GUIManager_Main::LandCoins(int amount_) {
    coinsInFlight = std::max(0, coinsInFlight - std::max(0, amount_));
    const int target = shownBalance();
    if (target > curCoin) {
        speed = (target - curCoin) / 10;
        isChanged = 1;
    }
}

void GUIManager_Main::Start() {
    RaiseSound(SoundCue::PlayScreenShown);

    const int balance = shownBalance();
    curCoin = balance;
    SetText(coinBoard.Get(), CountText(balance));

    // Room for the banner: the board moves up by half of it (100 design pixels per world unit)
    // and the item bar sits just above it.
    const float h = BannerRoom(world().screenDpi, world().screenWidth, world().screenHeight);
    if (engine::GameObject* grid = gridTransform.Get()) grid->transform().SetPosition({0, h / 200.0f, 0});
    if (engine::RectTransform* bottom = bottomTransform.Get()) bottom->anchoredPosition = {0, h + 200.0f};
    if (AdsManager* ads = services.adverts.Get()) ads->ShowBanner();

    RefreshCountingUI();

    const float s = ScreenConfig::Of(world()).scale;
    for (const auto& obj : mustScaleList)
        if (engine::GameObject* o = obj.Get()) o->transform().localScale = {s, s, s};
}

void GUIManager_Main::Update() {
    const DataManager* data = services.record.Get();
    if (data && data->recordVersion() != _shownRecordVersion) {
        _shownRecordVersion = data->recordVersion();
        RefreshCountingUI();
    }
    if (isChanged != 0 && !rolling) {
        rolling = true;
        StartRoutine(Roll());
    }
}

void GUIManager_Main::ShowCount(engine::Text* label_, int count_) {
    if (!label_) return;
    engine::GameObject* button = label_->gameObject().parent();
    engine::GameObject* price = button ? button->Find("Price") : nullptr;
    if (count_ <= 0) {
        Show(&label_->gameObject(), false);
        Show(price, true);
    } else {
        Show(price, false);
        Show(&label_->gameObject(), true);
        SetText(label_, std::to_string(count_));
    }
}

void GUIManager_Main::RefreshCountingUI() {
    if (const DataManager* data = services.record.Get()) {
        ShowCount(undoCount.Get(), data->GetUndoCount());
        ShowCount(hammerCount.Get(), data->GetHammerCount());
        ShowCount(bombCount.Get(), data->GetBombCount());
        ShowCount(coloredBombCount.Get(), data->GetTNTCount());
    }

    const int balance = shownBalance();
    if (balance < curCoin) {
        isChanged = -1;
        speed = (curCoin - balance) / 10;
    } else if (balance > curCoin) {
        isChanged = 1;
        speed = (balance - curCoin) / 10;
    }
}

// Runs while the counter has somewhere to go: a step every `wfs` seconds of game time (so the roll
// stands still while the game is paused) until it settles; a counter at rest wakes nothing.
engine::Routine GUIManager_Main::Roll() {
    do {
        co_await engine::WaitSeconds(wfs);
        RollStep();
    } while (isChanged != 0);
    rolling = false;
}

// A step may overshoot the balance; the overshoot shows for one step, the next settles it.
void GUIManager_Main::RollStep() {
    if (RollCoinStep(curCoin, speed, isChanged, shownBalance())) SetText(coinBoard.Get(), CountText(curCoin));
}

void GUIManager_Main::RefreshNextColors(const std::vector<ItemColor>& colors_) {
    const bool symbols = ColorSymbolsEnabled();
    for (std::size_t k = 0; k < colors_.size() && k < nextColors.size(); ++k) {
        engine::Image* image = nextColors[k].Get();
        if (!image) continue;
        const int c = static_cast<int>(colors_[k]);
        const bool known = c >= 0 && static_cast<std::size_t>(c) < colors.size();
        image->sprite = known ? colors[static_cast<std::size_t>(c)] : nullptr;
        // A slot without a colour stays empty rather than showing a bare rectangle.
        image->SetEnabled(known && image->sprite != nullptr);
        // The colour-blind mark of the ball, when the player has them on (a child "Symbol").
        if (engine::GameObject* mark = image->gameObject().Find("Symbol")) {
            engine::SpritePtr sprite;
            if (known && symbols && static_cast<std::size_t>(c) < symbolSprites.size())
                sprite = symbolSprites[static_cast<std::size_t>(c)];
            if (auto* markImage = mark->GetComponent<engine::Image>()) markImage->sprite = sprite;
            Show(mark, sprite != nullptr);
        }
    }
}

void GUIManager_Main::OnSettingBtnClick() {
    // Only while a game is being played: not during the wait before game over or a free bomb's
    // flight, and not during the board tutorial. During the opening deal the press is heard and
    // kept: the menu opens as the last ball lands.
    const GameManager* game = services.game.Get();
    if (!game || game->TutorialPending()) return;
    if (_dealing) {
        if (!_pauseAfterDeal) RaiseSound(SoundCue::ButtonPressed);
        _pauseAfterDeal = true;
        return;
    }
    if (game->state() != GameState::Playing) return;
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::SettingDialog);
    RaiseSound(SoundCue::ButtonPressed);
}

void GUIManager_Main::DealStarted() { _dealing = true; }

void GUIManager_Main::DealLanded() {
    _dealing = false;
    if (!std::exchange(_pauseAfterDeal, false) || DialogManager::isHaveDialog()) return;
    if (const GameManager* game = services.game.Get(); game && game->state() == GameState::Playing)
        if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::SettingDialog);
}

void GUIManager_Main::GiveBombAsReward(Action<> landed_) {
    rewardCount -= 1;
    // The bomb is the player's the moment the video ends; the flight only shows it arriving. The
    // game's saved free bombs go down with it, so a resume does not offer this one again.
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    engine::PreferenceStore::Batch batch(store);
    if (DataManager* data = services.record.Get()) {
        LocalPlayerData& local = data->localData;
        local.usedBomb(SaturatingAdd(local.usedBomb(), -1));
    }
    if (HasSavedGame(store.GetString(SavedGameKey(GameMode::Normal))))
        store.SetInt(FreeBombsKey(GameMode::Normal), rewardCount);
    StartRoutine(FreeBomb(std::move(landed_)));
}

engine::Routine GUIManager_Main::FreeBomb(Action<> landed_) {
    RaiseSound(SoundCue::BonusGiven);
    engine::Handle<engine::GameObject> effect;
    if (const engine::Template* t = ResourcesManager::EffectOf(EffectName::GiveBombEffect)) {
        if (engine::GameObject* obj = engine::Resources::Instantiate(t, engine::Vec3{0, 0, 0})) {
            obj->transform().localScale = {1, 1, 1};
            // It lands on the bomb button, which is drawn over the board.
            obj->AddComponent<DrawAboveHud>();
            effect.Reset(obj);
        }
    }
    co_await engine::WaitSeconds(kFreeBombWait);

    // The button is UI and the effect lives on the board's plane: it flies to the point under the
    // button's centre.
    engine::Text* label = bombCount.Get();
    engine::GameObject* button = label ? label->gameObject().parent() : nullptr;
    if (engine::GameObject* obj = effect.Get(); obj && button)
        engine::DOMove(obj->transform(), WorldPointOf(button->GetComponent<engine::RectTransform>()), kFreeBombFlight)
            .SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(kFreeBombFlight);

    if (engine::GameObject* obj = effect.Get()) engine::Destroy(obj);
    RefreshCountingUI();
    if (landed_) landed_();
}

engine::Vec3 GUIManager_Main::WorldPointOf(const engine::RectTransform* rect_) {
    const engine::Camera* cam = engine::Camera::main();
    if (!rect_ || !cam) return {0, 0, 0};
    const engine::Rect r = rect_->rect();
    const engine::Vec2 screen = rect_->LocalToScreen({r.x + r.w / 2, r.y + r.h / 2});
    engine::Vec3 p = cam->ScreenToWorldPoint(engine::Vec3(screen.x, screen.y, 0));
    p.z = 0;
    return p;
}

engine::Vec3 GUIManager_Main::CoinHoleWorld() const {
    if (!coinHole) return {2.3f, 5.6f, 0};
    return WorldPointOf(coinHole.Get());
}

void GUIManager_Main::AppendScore(int score_) {
    if (ScoreBoard* board = SB.Get())
        if (InfiniteScollView* wheel = board->scoreView.Get()) wheel->AppendScore(score_);
}

void GUIManager_Main::InitializeScore(int score_) {
    if (ScoreBoard* board = SB.Get())
        if (InfiniteScollView* wheel = board->scoreView.Get()) wheel->Initialize(score_);
}

std::vector<ItemColor> GUIManager_Main::shownColors() const {
    std::vector<ItemColor> shown;
    for (const auto& h : nextColors) {
        const engine::Image* image = h.Get();
        ItemColor color = ItemColor::None;
        if (image && image->enabled() && image->sprite) {
            const auto it = std::find(colors.begin(), colors.end(), image->sprite);
            if (it != colors.end()) color = static_cast<ItemColor>(it - colors.begin());
        }
        shown.push_back(color);
    }
    return shown;
}

}  // namespace marblix
