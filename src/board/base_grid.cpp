#include "board/base_grid.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "rules/daily_deal.hpp"
#include "rules/item_turns.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/saved_game.hpp"
#include "rules/saturating.hpp"
#include "data/local_player_data.hpp"
#include "data/stored_daily_reward.hpp"
#include "data/stored_statistics.hpp"
#include "platform/sys/local_day.hpp"
#include "platform/core/time.hpp"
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
#include "platform/tween/wait_for_tween.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/cell_look.hpp"
#include "presentation/move_hints.hpp"
#include "presentation/refusal_feedback.hpp"
#include "presentation/resources_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix {

BaseGrid* BaseGrid::Live() {
    auto manager = GridManager::instance();
    return manager ? manager->GetGrid() : nullptr;
}

BaseGrid* BaseGrid::Of(const engine::Handle<GridManager>& grids_) {
    const GridManager* manager = grids_.Get();
    return manager ? manager->GetGrid() : nullptr;
}

BaseTile* BaseGrid::GetTile(TileLocation location_) {
    const BaseGrid* grid = Live();
    return grid ? grid->Tile(location_) : nullptr;
}

// The test against itemsBoard.size() covers the time before and during BuildBoard, when a valid
// location may have no row yet. Callers must check for null, which also stands for a cell that
// could not be instantiated.
BaseTile* BaseGrid::Tile(TileLocation location_) const {
    if (!IsOnBoard(location_) || location_.yCord >= static_cast<int>(itemsBoard.size())) return nullptr;
    return itemsBoard[static_cast<std::size_t>(location_.yCord)].GetTile(location_.xCord);
}

void BaseGrid::Awake() {
    // Narrow screens shrink the board, screens up to 0.74 wide enlarge it, wider ones keep it.
    const float r = static_cast<float>(world().screenWidth) / static_cast<float>(std::max(1, world().screenHeight));
    // The ratio 0.5625 (1080x1920) gives scale 1. A 1080x2160 screen has r = 0.5 and shrinks the
    // board to about 0.89, while r = 0.7 enlarges it to about 1.24.
    if (r < 0.74f) {
        const float s = r / 0.5625f;
        transform().localScale = {s, s, s};
    }
}

void BaseGrid::Start() {
    GameManager* gm = services.game.Get();
    if (watching) {
        // The watcher lays out the replay's deal; play never starts.
        Initialize();
        return;
    }
    const bool tutorial = gm && gm->TutorialPending();
    Initialize();
    session.isTutorial = tutorial;
    if (!tutorial) {
        if (gm && gm->loadSavedGame) {
            LoadSavedGame();
            return;
        }
        StartNewGame();
        return;
    }
    // The hand rides on the board, so it stays on its cell when the HUD moves the board.
    if (const engine::Template* t = ResourcesManager::EffectOf(EffectName::Hand))
        hand.Reset(engine::Resources::Instantiate(t, &gameObject()));
    LoadTutorialConfig(kTutorialPreset);
    DoTutorialStep(currentStep());
}

// ---------------------------------------------------------------------------------------------
// Board

void BaseGrid::Initialize() {
    GameManager* gm = services.game.Get();
    HoldPlay();
    state = GridState::Idle;
    // The rules take their chances from a generator of their own, derived from the run's seed and
    // how many boards came before, so the same seed deals the same games as marblix-sim does.
    const std::uint64_t seed = SessionSeed(engine::Random::Shared().seed(), gm ? gm->boardsStarted++ : 0);
    const GameMode mode = gm && gm->mode == GameMode::Arcade ? GameMode::Arcade : GameMode::Normal;
    if (Daily()) {
        // The day's deal is every player's: Normal rules on the day's seed, whatever the run's.
        session = PlaySession(DailySeed(gm->dailyDay), GameMode::Normal);
        session.dailyDay = gm->dailyDay;
    } else {
        session = PlaySession(seed, mode);
    }
    currentItem.Reset();
    itemsBoard.clear();
    clickedDown.Reset();
    BuildBoard();
    RefreshHud();
}

void BaseGrid::BuildBoard() {
    const engine::Template* cellTemplate = ResourcesManager::PrefabOf(PrefabName::BaseTile);
    itemsBoard.clear();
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
            }
            row.AddTile(tile);
        }
    }
}

// Brings one tile in line with the session, removing or spawning a ball as its cell demands. Null
// means the cell is empty or has no tile.
BaseItem* BaseGrid::ShowBall(TileLocation cell_) {
    BaseTile* tile = Tile(cell_);
    if (!tile) return nullptr;
    const MirrorCell& m = session.grid.At(cell_);
    if (m.IsEmpty()) {
        if (BaseItem* old = tile->item()) old->DestroySelf();
        tile->currentItem.Reset();
        return nullptr;
    }
    return tile->SpawnItem(m.IsHalf(), m.color);
}

// The selection is dropped first, since it could point at a ball that the redraw removes.
void BaseGrid::ShowSession() {
    currentItem.Reset();
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) ShowBall({x, y});
    RefreshHud();
}

void BaseGrid::RefreshHud() {
    if (GUIManager_Main* hud = playHud.Get()) hud->RefreshNextColors(nextColors());
}

engine::Vec3 BaseGrid::ToWorld(BoardPoint local_) const {
    engine::Vec3 w = transform().TransformPoint({local_.x, local_.y, 0});
    w.z = 0;
    return w;
}

// The qualified name reaches the free function; a plain CalculateScore here would find this member
// and recurse without end.
int BaseGrid::CalculateScore(int count_) { return ::marblix::CalculateScore(count_); }

// ---------------------------------------------------------------------------------------------
// Committing a turn

void BaseGrid::CommitTurn(const TurnResult& result_, ItemCharge charge_, PowerItemID chargedItem_) {
    PutOutMoveHint();
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    engine::PreferenceStore::Batch batch(store);
    if (!session.isTutorial) {
        const GameMode mode = SaveMode();
        Statistics stats = LoadStatistics(store, mode);
        const auto seconds = static_cast<std::int64_t>(unsettledPlaySeconds);
        stats.CountTurn(result_, session.score, seconds);
        unsettledPlaySeconds -= static_cast<float>(seconds);
        StoreStatistics(store, mode, stats);
        // The first game of a local day brings the day's reward, credited in this same write.
        if (result_.Changed()) ClaimStoredDailyReward(store, engine::LocalCalendarDay());
        StoreGame(store);  // after the turn's count: a game that ends here counts once, in this write
    }
    LocalPlayerData local(store);
    const std::int64_t coins = std::int64_t{result_.coins} - charge_.coins;
    if (coins != 0) local.usedGold(SaturatingAdd(local.usedGold(), -coins));
    if (charge_.items != 0) {
        switch (chargedItem_) {
            case PowerItemID::Undo: local.usedBack(SaturatingAdd(local.usedBack(), charge_.items)); break;
            case PowerItemID::Hammer: local.usedHammer(SaturatingAdd(local.usedHammer(), charge_.items)); break;
            case PowerItemID::Bomb: local.usedBomb(SaturatingAdd(local.usedBomb(), charge_.items)); break;
            case PowerItemID::TNT: local.usedColoredBomb(SaturatingAdd(local.usedColoredBomb(), charge_.items)); break;
            case PowerItemID::None: break;
        }
    }
    // The counter shows earned coins only as they land.
    if (result_.coins > 0)
        if (GUIManager_Main* hud = playHud.Get()) hud->HoldCoins(result_.coins);
}

// ---------------------------------------------------------------------------------------------
// Turn cycle

void BaseGrid::StartNewGame() {
    // Kept from its first turn on: until then a saved game of the mode stays as it was.
    const auto cells = session.NewGame();
    // The session has already dealt these balls; the routine only reveals them one by one.
    StartRoutine(OpeningProcess(cells));
}

engine::Routine BaseGrid::OpeningProcess(FixedList<TileLocation, 2 * GameConfig::RESPAWN_COUNT> cells_) {
    if (GUIManager_Main* hud = playHud.Get()) hud->DealStarted();
    co_await engine::WaitSeconds(SPAWN_WAIT);
    for (const TileLocation& cell : cells_) {
        ShowBall(cell);
        co_await engine::WaitSeconds(SPAWN_WAIT);
    }
    ResumePlay();
    RefreshHud();
    if (GUIManager_Main* hud = playHud.Get()) hud->DealLanded();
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
    const bool playing = Playing();
    if (playing && !session.isTutorial) unsettledPlaySeconds += engine::Time::deltaTime();
    if (playing) RunMoveHint(engine::Time::deltaTime());
    if (!clickedDown && playing && engine::Input::GetMouseButtonDown(0) && state == GridState::Idle) {
        if (engine::Collider2D* hit = HitTile()) {
            clickedDown.Reset(hit);
        } else {
            Deselect();
        }
    }
    if (clickedDown && playing && engine::Input::GetMouseButtonUp(0) && state == GridState::Idle) {
        engine::Collider2D* hit = HitTile();
        if (hit && hit == clickedDown.Get()) TapTile(hit->gameObject().GetComponent<BaseTile>());
        clickedDown.Reset();
    }
}

void BaseGrid::RunMoveHint(float dt_) {
    if (session.isTutorial || session.isGameOver || SaveMode() != GameMode::Normal || state != GridState::Idle ||
        shownHint || !MoveHintsEnabled())
        return;
    secondsWithoutMove += dt_;
    if (secondsWithoutMove < kMoveHintSeconds) return;
    shownHint = FindMoveHint(session.grid);
    if (!shownHint) return;
    for (const TileLocation cell : {shownHint->from, shownHint->to})
        if (BaseTile* tile = Tile(cell)) tile->ShowLight(true);
}

void BaseGrid::PutOutMoveHint() {
    secondsWithoutMove = 0;
    if (!shownHint) return;
    for (const TileLocation cell : {shownHint->from, shownHint->to})
        if (BaseTile* tile = Tile(cell)) tile->ShowLight(false);
    shownHint.reset();
}

bool BaseGrid::TapTile(BaseTile* tile_) {
    if (!tile_ || !tile_->isSelectable) return false;
    if (!Playing() || state != GridState::Idle) return false;
    PutOutMoveHint();
    tile_->OnTouch();
    if (session.isTutorial) {
        session.AdvanceTutorial();
        DoTutorialStep(currentStep());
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

// Steps without a tile are left out, so the result can be shorter than the route.
std::vector<engine::Vec3> BaseGrid::RoutePositions(const Route& route_) const {
    std::vector<engine::Vec3> positions;
    positions.reserve(route_.size());
    for (const TileLocation& step : route_)
        if (const BaseTile* tile = Tile(step)) positions.push_back(tile->transform().position());
    return positions;
}

void BaseGrid::MoveItem(BaseTile* destination_) {
    BaseItem* ball = currentItem.Get();
    BaseTile* start = ball ? ball->GetTile() : nullptr;
    TurnResult result;
    if (start && destination_) session.Move(start->location, destination_->location, result);
    // Also taken when the ball or a tile is missing, since session.Move is then not called. The
    // code after this branch uses ball unchecked, relying on a changed result implying that a ball
    // was there.
    if (!result.Changed()) {
        Refuse(kNoRouteHint);
        if (ball) ShakeBall(ball->gameObject());
        if (ball) ball->OnStop();
        currentItem.Reset();
        return;
    }
    // Settled and kept before anything moves on the screen.
    CommitTurn(result);
    // Set before the routine starts, so no tap can begin a second move while the ball is
    // travelling.
    state = GridState::Moving;
    ball->OnStop();
    currentItem.Reset();  // a ball on its way is no longer chosen
    // Passed as a handle because the ball object may be destroyed while the routine waits.
    StartRoutine(MoveProcess(std::move(result), engine::Handle<BaseItem>(ball)));
}

engine::Routine BaseGrid::MoveProcess(TurnResult result_, engine::Handle<BaseItem> ball_) {
    BaseTile* start = Tile(result_.from);
    BaseTile* destination = Tile(result_.to);
    // Only the tile's link is cleared; the ball itself lives on and is about to travel.
    if (start) start->currentItem.Reset();

    const std::vector<engine::Vec3> positions = RoutePositions(result_.route);
    // Time grows with the number of positions, so long and short routes move at a similar pace.
    const float duration = static_cast<float>(positions.size()) * MOVE_SECONDS_PER_CELL;
    if (BaseItem* ball = ball_.Get()) {
        const engine::TweenRef path =
            engine::DOPath(ball->transform(), positions, duration, engine::PathType::Linear, 10)
                .SetEase(engine::Ease::Linear)
                .SetId(ball->TweenName("_Items"));
        co_await engine::WaitForTween(path);
    }

    RaiseSound(SoundCue::BallMoved);
    // Looked up again after the wait, as the pointer from before it may no longer be valid.
    BaseItem* ball = ball_.Get();
    if (ball && destination) {
        destination->SetItem(ball, true);  // a Half ball shown there goes
        ball->OnStop();
    } else {
        ShowBall(result_.to);  // the ball object is gone: show the session's ball anyway
    }
    currentItem.Reset();

    // A move that completes a line skips the growing and announcing below; MatchedProcess takes
    // over the rest of the turn.
    if (result_.outcome == TurnOutcome::Matched) {
        StartRoutine(MatchedProcess(std::move(result_)));
        co_return;
    }

    // Counts down with an unsigned index: three entries are visited as 2, 1, 0, and an empty list
    // ends at once instead of wrapping round.
    for (std::size_t i = result_.grown.size(); i-- > 0;)
        if (BaseTile* tile = Tile(result_.grown[i]))
            if (BaseItem* grown = tile->item()) grown->state(ItemState::Full);
    for (const TileLocation& cell : result_.announced) ShowBall(cell);
    if (result_.lastCell) {
        // Shown at once as the session placed it (a line through it vanishes below).
        if (BaseTile* tile = Tile(*result_.lastCell)) {
            // If this ball completed a line, the session has already emptied its cell, so the
            // colour comes from the vanished group that contains it.
            ItemColor color = session.grid.At(*result_.lastCell).color;
            for (const VanishedGroup& group : result_.vanished)
                if (group.cells.contains(*result_.lastCell)) color = group.score.color;
            tile->SpawnItem(false, color);
        }
    }
    RefreshHud();

    // Vanished groups are tested before gameOver, so a turn that has both goes to MatchedProcess
    // and not straight to GameOver.
    if (!result_.vanished.empty()) {
        co_await engine::WaitSeconds(MATCH_WAIT);
        StartRoutine(MatchedProcess(std::move(result_)));
    } else if (result_.gameOver) {
        GameOver();
    } else {
        EndOfTurn();
    }
}

// Reopens the board for taps, then lets the tutorial react to the finished turn.
void BaseGrid::EndOfTurn() {
    state = GridState::Idle;
    if (session.isTutorial) {
        session.AdvanceTutorial();
        DoTutorialStep(currentStep());
    }
}

void BaseGrid::HoldPlay() {
    if (GameManager* gm = services.game.Get()) gm->_state = GameState::Preparing;
}

void BaseGrid::ResumePlay() {
    if (GameManager* gm = services.game.Get()) gm->_state = GameState::Playing;
}

bool BaseGrid::Playing() const {
    const GameManager* gm = services.game.Get();
    return gm && gm->state() == GameState::Playing;
}

void BaseGrid::OnDestroy() { HoldPlay(); }

void BaseGrid::ShowTurn(const PlaySession& after_, TurnResult result_, bool move_) {
    if (!watching || state != GridState::Idle) return;
    BaseTile* start = Tile(result_.from);
    BaseItem* ball = start ? start->item() : nullptr;
    session = after_;
    if (move_ && result_.Changed() && ball) {
        state = GridState::Moving;
        StartRoutine(MoveProcess(std::move(result_), engine::Handle<BaseItem>(ball)));
        return;
    }
    // An undo, an item or a resume: the board as the turn left it.
    ShowSession();
    if (GUIManager_Main* hud = playHud.Get()) hud->InitializeScore(session.score);
}

void BaseGrid::GameOver() {
    if (watching) {
        // The watched game has ended: its last board stays, nothing is offered or cleared.
        state = GridState::Idle;
        return;
    }
    HoldPlay();
    StartRoutine(GameOverProcess());
}

engine::Routine BaseGrid::GameOverProcess() {
    co_await engine::WaitSeconds(GAME_OVER_WAIT);
    engine::Log::Info("Game Over ---> BombConfirm");
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::BombConfirm);
}

}  // namespace marblix
