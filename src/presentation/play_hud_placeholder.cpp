/*
 * Builds a score, coin and next-colours bar out of world objects and keeps it fitted above the
 * board. Awake creates the objects that the other methods write to, and Start fills in the balance
 * and begins the music. From then on Update refits the bar and moves the shown score towards
 * `point`, while the tray and the coin text change when other code calls the refresh methods.
 */
#include "presentation/play_hud_placeholder.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "data/data_manager.hpp"
#include "content/content.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/render/text_mesh.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/color_symbols.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

namespace {
// The bar's parts stack upwards from here: background, then tray and pill at +1, texts, coin and
// balls at +2, symbols at +3.
constexpr int kOrder = 50;  // above the board, below the effect layers
constexpr float kBarHeight = 1.5f;
constexpr float kBoardHalfHeight = 3.63f;  // the board frame, above its centre
constexpr float kTrayBall = 0.46f;
constexpr float kTraySlots[3] = {-0.6f, 0.0f, 0.6f};

engine::SpriteRenderer* AddSprite(engine::GameObject* obj, const char* art, float w, float h, int order) {
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SvgLibrary::WorldSprite(art, w, h, WorldPixelsPerUnit());
    sr->sortingOrder = order;
    return sr;
}

// Text rasterised at the screen's density so it stays sharp on every screen.
engine::TextMesh* AddText(engine::World& world, engine::GameObject* parent, const char* name, engine::Vec3 at,
                          int designPixels, engine::Color color, int order) {
    engine::GameObject* obj = world.CreateObject(name, parent);
    obj->transform().localPosition = at;
    auto* t = obj->AddComponent<engine::TextMesh>();
    // Density raises the pixel size and lowers the character size by the same factor, so the text
    // keeps its world size. At 200 pixels per unit it is 2: a 56 pixel text is rasterised at 112
    // and drawn at 0.005 instead of 0.01.
    const float density = WorldPixelsPerUnit() / 100.0f;
    t->style.pixelSize = static_cast<int>(std::lround(designPixels * density));
    t->style.outline = static_cast<int>(std::lround(2 * density));
    t->characterSize = 0.01f / density;
    t->color = color;
    t->outlineColor = engine::Color(0.05f, 0.02f, 0.2f, 0.7f);
    t->sortingOrder = order;
    return t;
}
}  // namespace

void PlayHudPlaceholder::Awake() {
    engine::World& w = world();
    top_ = w.CreateObject("TopBar", &gameObject());
    AddSprite(top_, "top_bar", 7.2f, kBarHeight, kOrder);

    AddText(w, top_, "ScoreLabel", {-2.45f, 0.36f, 0}, 22, engine::Color::Hex(0xB9B2FF), kOrder + 2)->text = "SCORE";
    scoreText_ = AddText(w, top_, "Score", {-2.45f, -0.12f, 0}, 56, engine::Color::White(), kOrder + 2);

    tray_ = w.CreateObject("NextColors", top_);
    tray_->transform().localPosition = {0, -0.02f, 0};
    AddSprite(tray_, "next_tray", 2.0f, 0.76f, kOrder + 1);
    AddText(w, top_, "NextLabel", {0, 0.5f, 0}, 20, engine::Color::Hex(0xB9B2FF), kOrder + 2)->text = "NEXT";
    // Balls and symbols are pushed in pairs, so one index serves both lists. Their sprites stay
    // unset until RefreshNextColors chooses them.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = w.CreateObject("Next" + std::to_string(i), tray_);
        slot->transform().localPosition = {kTraySlots[i], 0.04f, 0};
        auto* sr = slot->AddComponent<engine::SpriteRenderer>();
        sr->sortingOrder = kOrder + 2;
        sr->size = {kTrayBall, kTrayBall};
        trayBalls_.push_back(sr);
        engine::GameObject* mark = w.CreateObject("Symbol", slot);
        auto* ms = mark->AddComponent<engine::SpriteRenderer>();
        ms->sortingOrder = kOrder + 3;
        ms->size = {kTrayBall * 0.42f, kTrayBall * 0.42f};
        traySymbols_.push_back(ms);
    }

    engine::GameObject* pill = w.CreateObject("CoinBoard", top_);
    pill->transform().localPosition = {2.3f, -0.02f, 0};
    AddSprite(pill, "counter_pill", 2.2f, 0.64f, kOrder + 1);
    coinIcon_ = w.CreateObject("CoinHole", pill);
    coinIcon_->transform().localPosition = {-0.78f, 0.02f, 0};
    AddSprite(coinIcon_, "coin_icon", 0.44f, 0.44f, kOrder + 2);
    coinText_ = AddText(w, pill, "Coins", {0.12f, 0.0f, 0}, 34, engine::Color::Hex(0xFFE27A), kOrder + 2);

    // Matches the initial `shownScore_` of 0; a `point` set beforehand is then counted up to by
    // Update.
    SetScoreText(0);
}

void PlayHudPlaceholder::Start() {
    StartRoutine(StartMusic());
    shownCoin_ = coin();
    SetCoinText(shownCoin_);
    Layout();
}

// The track is synthesised on first play; a frame later the board is already on screen.
engine::Routine PlayHudPlaceholder::StartMusic() {
    // The manager is fetched after the wait, so it has to exist by the next frame.
    co_await engine::NextFrame{};
    AudioManager::instance()->PlayBGM(1);
}

void PlayHudPlaceholder::Layout() {
    const engine::Camera* cam = engine::Camera::main();
    const float top = cam ? cam->orthographicSize : 6.4f;
    // `lastTop_` starts at -1, which lets the first call through; after that the work is done only
    // when the camera's half height changes.
    if (top == lastTop_) return;
    lastTop_ = top;
    // On squat screens the bar shrinks to the room left above the board.
    float boardTop = kBoardHalfHeight;
    // Without a grid the board is taken to be centred at height 0 and unscaled.
    if (const BaseGrid* grid = GridManager::instance()->GetGrid())
        boardTop = grid->transform().position().y + kBoardHalfHeight * grid->transform().localScale.y;
    // A top of 6.4 leaves 2.77 above a board at 0, more than the bar needs, so the scale is 1. A
    // top of 4.83 leaves 1.2, and 1.2 / 1.5 gives 0.8. Below 0.6 the bar shrinks no further.
    const float s = std::clamp((top - boardTop) / kBarHeight, 0.6f, 1.0f);
    top_->transform().localScale = {s, s, 1};
    // The bar is placed by its centre, so half its scaled height is taken off to make its upper
    // edge meet the top of the screen.
    top_->transform().localPosition = {0, top - s * kBarHeight / 2, 0};
}

void PlayHudPlaceholder::Update() {
    Layout();
    // The score display counts up to the score, the coin display to the balance, a few steps a second.
    stepTimer_ += engine::Time::deltaTime();
    // One step at most per call, however long the frame was.
    if (stepTimer_ < 0.04f) return;
    stepTimer_ = 0;
    if (shownScore_ != point) {
        const int gap = point - shownScore_;
        // A sixth of the gap makes large gains run fast and slow down near the end: 60 moves by
        // 10, while 5 / 6 rounds to 0 and the minimum of 1 takes over. Negative gaps mirror this,
        // so an undone score counts down, and neither direction overshoots.
        shownScore_ += gap > 0 ? std::max(1, gap / 6) : std::min(-1, gap / 6);
        SetScoreText(shownScore_);
    }
}

void PlayHudPlaceholder::SetScoreText(int value_) {
    if (scoreText_) scoreText_->text = std::to_string(value_);
    ++world().changeCounter;
}

void PlayHudPlaceholder::SetCoinText(int value_) {
    if (coinText_) coinText_->text = std::to_string(value_);
    ++world().changeCounter;
}

void PlayHudPlaceholder::RefreshNextColors(const std::vector<ItemColor>& colors_) {
    shownColors_ = colors_;
    ResourcesManager* res = ResourcesManager::instance();
    for (std::size_t k = 0; k < trayBalls_.size(); ++k) {
        // Slots beyond the end of the list, or holding None, are emptied; colours beyond the third
        // slot are kept in `shownColors_` but not drawn.
        const bool shown = k < colors_.size() && colors_[k] != ItemColor::None;
        trayBalls_[k]->sprite = shown ? res->BallSprite(static_cast<int>(colors_[k])) : nullptr;
        traySymbols_[k]->sprite =
            shown && ColorSymbolsEnabled() ? res->SymbolSprite(static_cast<int>(colors_[k])) : nullptr;
    }
    ++world().changeCounter;
}

// The display rolls towards `point` on its own; the real score roller takes the points here.
void PlayHudPlaceholder::AppendScore(int) {}

void PlayHudPlaceholder::RefreshCountingUI() {
    shownCoin_ = coin();
    SetCoinText(shownCoin_);
}

int PlayHudPlaceholder::coin() const { return DataManager::instance()->GetCoin(); }

// The argument is not used: the counter takes the balance DataManager holds now, so that has to be
// updated before this call.
void PlayHudPlaceholder::coin(int) {
    shownCoin_ = coin();
    SetCoinText(shownCoin_);
}

engine::Vec3 PlayHudPlaceholder::CoinHoleWorld() const {
    // Until Awake has made the icon, a fixed point near the bar's right side stands in.
    return coinIcon_ ? coinIcon_->transform().position() : engine::Vec3(2.3f, 5.6f, 0);
}

}  // namespace marblix
