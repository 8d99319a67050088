#include "board/base_grid.hpp"

#include <algorithm>
#include <string>

#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/game_manager.hpp"
#include "board/play_hud.hpp"
#include "board/rules/color_draw.hpp"
#include "board/rules/path_finder.hpp"
#include "board/rules/saved_game.hpp"
#include "board/virtual_tile.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/random.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/refusal_feedback.hpp"
#include "presentation/cell_look.hpp"
#include "presentation/resources_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix {

BaseTile* BaseGrid::GetTile(TileLocation location_) {
    if (!IsOnBoard(location_) || location_.yCord >= static_cast<int>(itemsBoard.size())) return nullptr;
    return itemsBoard[static_cast<std::size_t>(location_.yCord)].GetTile(location_.xCord);
}

void BaseGrid::Awake() {
    // Narrow screens shrink the board, screens up to 0.74 wide enlarge it, wider ones keep it.
    const float r = static_cast<float>(world().screenWidth) / static_cast<float>(std::max(1, world().screenHeight));
    if (r < 0.74f) {
        const float s = r / 0.5625f;
        transform().localScale = {s, s, s};
    }
}

void BaseGrid::Start() {
    isTutorial = tutorialAvailable && engine::PreferenceStore::Shared().GetInt("TUTORIAL", 1) != 0;
    Initialize();
    if (!isTutorial) {
        if (GameManager::instance()->loadSavedGame) {
            LoadSavedGame();
            return;
        }
        StartRoutine(Spawn());
        return;
    }
    // The hand rides on the board, so it stays on its cell when the HUD moves the board.
    if (const engine::Template* t = ResourcesManager::instance()->Effect(EffectName::Hand))
        hand.Reset(engine::Resources::Instantiate(t, &gameObject()));
    LoadTutorialConfig(kTutorialPreset);
    DoTutorialStep(currentStep);
}

// ---------------------------------------------------------------------------------------------
// Board model

void BaseGrid::Initialize() {
    GameManager::instance()->state = GameState::Preparing;
    state = GridState::Idle;
    PlayHud::instance()->point = 0;
    collectedGold = 0;
    currentItem.Reset();
    nextColors.clear();
    itemsBoard.clear();
    VirtualTile::virtualBoard.ClearAll();
    itemsCount = {};
    dice.Seed(static_cast<std::uint64_t>(engine::Random::Shared().Range(0, 0x7fffffff)));
    smallList.clear();
    undoTracker.clear();
    clickedDown.Reset();
    BuildBoard();
}

void BaseGrid::BuildBoard() {
    const engine::Template* cellTemplate = ResourcesManager::instance()->Prefab(PrefabName::BaseTile);
    itemsBoard.clear();
    VirtualTile::virtualBoard.ClearAll();
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y) {
        GridRow& row = itemsBoard.emplace_back();
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) {
            engine::GameObject* cell = engine::Resources::Instantiate(cellTemplate, &gameObject());
            if (!cell) {
                row.AddTile(nullptr);
                continue;
            }
            cell->transform().localScale = {1, 1, 1};
            cell->transform().localPosition = {xPosition[static_cast<std::size_t>(x)],
                                               yPosition[static_cast<std::size_t>(y)], 0};
            cell->name = std::to_string(x) + " - " + std::to_string(y);
            if (CellLook* look = cell->GetComponent<CellLook>()) look->SetCheckerShade((x + y) % 2 == 1);
            BaseTile* tile = cell->GetComponent<BaseTile>();
            if (tile) {
                tile->location = TileLocation(x, y);
                tile->isSelectable = true;
                tile->ClearMirror();
            }
            row.AddTile(tile);
        }
    }
}

ItemColor BaseGrid::DrawColor() {
    ColorDraw draw{itemsCount};
    const ItemColor picked = draw.GetNextColor(dice);
    itemsCount = draw.itemsCount;
    return picked;
}

ItemColor BaseGrid::GetNextColor() { return DrawColor(); }

std::vector<BaseTile*> BaseGrid::GetFreeList() const {
    std::vector<BaseTile*> free;
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x)
            if (BaseTile* tile = GetTile({x, y}); tile && !tile->item()) free.push_back(tile);
    return free;
}

engine::Vec3 BaseGrid::ToWorld(engine::Vec3 local_) const {
    engine::Vec3 w = transform().TransformPoint(local_);
    w.z = 0;
    return w;
}

// ---------------------------------------------------------------------------------------------
// Turn cycle

engine::Routine BaseGrid::Spawn() {
    std::vector<int> columns, rows;
    for (int i = 0; i < GameConfig::COLUMN_AMOUNT; ++i) columns.push_back(i);
    for (int i = 0; i < GameConfig::ROW_AMOUNT; ++i) rows.push_back(i);
    auto& random = engine::Random::Shared();

    co_await engine::WaitSeconds(SPAWN_WAIT);
    for (int round = 0; round < 2 * GameConfig::RESPAWN_COUNT; ++round) {
        const bool half = round < GameConfig::RESPAWN_COUNT;
        const int a = random.Range(0, static_cast<int>(columns.size()));
        const int b = random.Range(0, static_cast<int>(rows.size()));
        BaseTile* tile = GetTile({columns[static_cast<std::size_t>(a)], rows[static_cast<std::size_t>(b)]});
        if (tile) {
            tile->SpawnItem(half, ItemColor::None);
            if (half) smallList.push_back(tile);
        }
        columns.erase(columns.begin() + a);
        rows.erase(rows.begin() + b);
        co_await engine::WaitSeconds(SPAWN_WAIT);
    }
    GameManager::instance()->state = GameState::Playing;
    UpdateNextColors();
}

engine::Collider2D* BaseGrid::HitTile() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    const engine::Vec3 p = cam->ScreenToWorldPoint(engine::Vec3(engine::Input::mousePosition()));
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(p.xy());
    if (!hit || hit->tag() != "Tiles") return nullptr;
    const BaseTile* tile = hit->gameObject().GetComponent<BaseTile>();
    return tile && tile->isSelectable ? hit : nullptr;
}

void BaseGrid::Update() {
    const GameManager* gm = GameManager::instance();
    if (!clickedDown && gm->state == GameState::Playing && engine::Input::GetMouseButtonDown(0) &&
        state == GridState::Idle) {
        if (engine::Collider2D* hit = HitTile()) {
            clickedDown.Reset(hit);
        } else {
            Deselect();
        }
    }
    if (clickedDown && gm->state == GameState::Playing && engine::Input::GetMouseButtonUp(0) &&
        state == GridState::Idle) {
        engine::Collider2D* hit = HitTile();
        if (hit && hit == clickedDown.Get()) TapTile(hit->gameObject().GetComponent<BaseTile>());
        clickedDown.Reset();
    }
}

bool BaseGrid::TapTile(BaseTile* tile_) {
    if (!tile_ || !tile_->isSelectable) return false;
    if (GameManager::instance()->state != GameState::Playing || state != GridState::Idle) return false;
    tile_->OnTouch();
    if (isTutorial) {
        ++currentStep;
        DoTutorialStep(currentStep);
    }
    return true;
}

bool BaseGrid::Deselect() {
    BaseItem* selected = currentItem.Get();
    BaseTile* cell = selected ? selected->GetTile() : nullptr;
    if (!cell || !cell->isSelectable) return false;
    cell->Reset();
    return true;
}

std::optional<std::vector<engine::Vec3>> BaseGrid::GetPath(BaseTile* destination_) const {
    BaseItem* selected = currentItem.Get();
    BaseTile* start = selected ? selected->GetTile() : nullptr;
    if (!start || !destination_) return std::nullopt;
    const std::optional<Route> route =
        ::marblix::GetPath(VirtualTile::virtualBoard, start->location, destination_->location);
    if (!route) return std::nullopt;
    std::vector<engine::Vec3> positions;
    positions.reserve(route->size());
    for (const TileLocation& step : *route)
        if (const BaseTile* tile = GetTile(step)) positions.push_back(tile->transform().position());
    return positions;
}

void BaseGrid::MoveItem(BaseTile* destination_) {
    state = GridState::Moving;
    BaseItem* ball = currentItem.Get();
    BaseTile* start = ball ? ball->GetTile() : nullptr;
    const std::optional<std::vector<engine::Vec3>> route = GetPath(destination_);
    if (!route || !start) {
        Refuse(kNoRouteHint);
        if (ball) ShakeBall(ball->gameObject());
        state = GridState::Idle;
        if (ball) ball->OnStop();
        currentItem.Reset();
        return;
    }

    undoTracker.insert(undoTracker.begin(), MoveTracker{});
    MoveTracker& tracker = undoTracker.front();
    tracker.SetBigs(smallList);
    tracker.SetPath(*route);
    tracker.SetStart(*start);
    tracker.SetEnd(*destination_);

    start->SetItem(nullptr, false);
    if (BaseItem* under = destination_->item(); under && under->state() == ItemState::Half) {
        smallList.erase(std::remove(smallList.begin(), smallList.end(), destination_), smallList.end());
        tracker.AddDestroyeds(*destination_);
    }
    ball->OnStop();

    const float duration = static_cast<float>(route->size()) * MOVE_SECONDS_PER_CELL;
    engine::Handle<BaseGrid> self(this);
    engine::Handle<BaseTile> destination(destination_);
    engine::DOPath(ball->transform(), *route, duration, engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .SetId(ball->TweenName("_Items"))
        .OnComplete([self, destination] {
            if (BaseGrid* grid = self.Get()) grid->OnMoveItemCompleted(destination.Get());
        });
}

void BaseGrid::OnMoveItemCompleted(BaseTile* destination_) {
    AudioManager::instance()->PlayBallMove();
    BaseItem* ball = currentItem.Get();
    if (!ball || !destination_) {
        currentItem.Reset();
        state = GridState::Idle;
        return;
    }
    destination_->SetItem(ball, false);
    ball->OnStop();
    currentItem.Reset();
    StartRoutine(GrowAndRespawnProcess(destination_));
}

engine::Routine BaseGrid::GrowAndRespawnProcess(BaseTile* destination_) {
    std::vector<TileGroup> groups;
    std::vector<ScorePosition> scores;

    engine::Vec3 sPos{};
    TileGroup atDestination = CheckMatch(destination_, sPos);
    if (!atDestination.empty()) {
        const int points = CalculateScore(static_cast<int>(atDestination.size()));
        scores.emplace_back(BoardPoint{sPos.x, sPos.y}, points, destination_->item()->color);
        groups.push_back(std::move(atDestination));
        StartRoutine(MatchedProcess(groups, scores));
        co_return;
    }

    Grow();
    for (BaseTile* cell : smallList) {
        BaseItem* grown = cell ? cell->item() : nullptr;
        if (!grown) continue;
        engine::Vec3 at{};
        TileGroup group = CheckMatch(cell, at);
        if (group.empty()) continue;
        scores.emplace_back(BoardPoint{at.x, at.y}, CalculateScore(static_cast<int>(group.size())), grown->color);
        groups.push_back(std::move(group));
    }
    smallList.clear();

    bool isGameOver = false;
    Respawn(groups, scores, isGameOver);

    if (!groups.empty()) {
        co_await engine::WaitSeconds(MATCH_WAIT);
        StartRoutine(MatchedProcess(groups, scores));
    } else if (isGameOver) {
        GameOver();
    } else {
        state = GridState::Idle;
        if (isTutorial) {
            ++currentStep;
            DoTutorialStep(currentStep);
        }
    }
}

void BaseGrid::Grow() {
    for (auto it = smallList.rbegin(); it != smallList.rend(); ++it)
        if (BaseItem* ball = *it ? (*it)->item() : nullptr) ball->state(ItemState::Full);
}

void BaseGrid::Respawn(std::vector<TileGroup>& result, std::vector<ScorePosition>& scorePos, bool& isGameOver) {
    std::vector<BaseTile*> free = GetFreeList();
    auto& random = engine::Random::Shared();
    if (free.size() >= 2) {
        const int n = std::min(static_cast<int>(free.size()), GameConfig::RESPAWN_COUNT);
        for (int i = 0; i < n; ++i) {
            const int pick = random.Range(0, static_cast<int>(free.size()));
            BaseTile* cell = free[static_cast<std::size_t>(pick)];
            const ItemColor c = i < static_cast<int>(nextColors.size()) ? nextColors[static_cast<std::size_t>(i)]
                                                                       : ItemColor::None;
            cell->SpawnItem(true, c);
            smallList.push_back(cell);
            free.erase(free.begin() + pick);
        }
    } else {
        BaseTile* last = free.empty() ? nullptr : free.front();
        if (last) last->SpawnItem(false, ItemColor::None);
        // A full board scores nothing: the lines found so far still vanish, without points.
        scorePos = {};
        bool lineAtLast = false;
        if (last && last->item()) {
            engine::Vec3 at{};
            TileGroup group = CheckMatch(last, at);
            if (!group.empty()) {
                lineAtLast = true;
                scorePos.emplace_back(BoardPoint{at.x, at.y}, CalculateScore(static_cast<int>(group.size())), last->item()->color);
                result.push_back(std::move(group));
            }
        }
        if (!lineAtLast) isGameOver = true;
    }
    if (!undoTracker.empty()) undoTracker.front().SetSmalls(smallList);
    UpdateNextColors();
}

void BaseGrid::UpdateNextColors() {
    nextColors.clear();
    for (int i = 0; i < GameConfig::RESPAWN_COUNT; ++i) nextColors.push_back(GetNextColor());
    PlayHud::instance()->RefreshNextColors(nextColors);
}

void BaseGrid::GameOver() {
    GameManager::instance()->state = GameState::Preparing;
    StartRoutine(GameOverProcess());
}

engine::Routine BaseGrid::GameOverProcess() {
    co_await engine::WaitSeconds(GAME_OVER_WAIT);
    smallList.clear();
    // Until the bomb offer is part of the game, a full board leads straight to the game-over dialog.
    const auto offer = DialogTemplatePath(DialogIndex::BombConfirm);
    if (offer && engine::Resources::Exists(std::string(*offer))) {
        engine::Log::Info("Game Over ---> BombConfirm");
        DialogManager::Show(DialogIndex::BombConfirm);
    } else {
        engine::Log::Info("Game Over ---> GameOver");
        DialogManager::Show(DialogIndex::GameOver);
    }
}

}  // namespace marblix
