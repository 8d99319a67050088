#include "content/templates/board_templates.hpp"

#include <array>
#include <string>

#include "board/base_item.hpp"
#include "board/board_cursor.hpp"
#include "board/base_tile.hpp"
#include "content/content.hpp"
#include "content/kit/template_registration.hpp"
#include "content/kit/world_sprite.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "items/light_group.hpp"
#include "presentation/ball_look.hpp"
#include "presentation/cell_look.hpp"
#include "presentation/coin.hpp"
#include "presentation/effect.hpp"
#include "presentation/effect_destruction.hpp"
#include "presentation/floating_score.hpp"
#include "presentation/draw_above_hud.hpp"
#include "presentation/fx_motion.hpp"
#include "presentation/resources_manager.hpp"
#include "presentation/ring_effect.hpp"
#include "presentation/sorting_layer_exposed.hpp"

namespace marblix {

namespace {

// The position here is the colour's index in ballSprites and symbolSprites: index 2 loads
// "ball_red" and "symbol_red". Reordering the names repaints the colours without any error, and a
// new name needs both pictures.
constexpr std::array<const char*, kColorCount> kColorNames{"green", "blue", "red", "purple", "yellow", "orange"};

// These two paths serve both to register the builders and to load the results, so each string must
// stay the same on both sides; sharing the constant guarantees that.
constexpr const char* kCellPath = "Prefabs/Board/BaseTile";
constexpr const char* kBallPath = "Prefabs/Board/BaseItem";

// Effects seed their particles themselves, so they never take numbers from the board's generator.
std::uint32_t NextParticleSeed() {
    // The state survives between calls, so each particle system built gets the next number of one
    // sequence. It starts from a constant, so the same order of builds yields the same seeds in
    // each run. Unsigned arithmetic wraps at 32 bits, which the generator relies on.
    static std::uint32_t seed = 0x9E3779B9u;
    seed = seed * 1664525u + 1013904223u;
    // Setting the low bit keeps the result from being zero. Only the returned copy is changed, not
    // the stored state: a state of 6 returns 7, and the next step still continues from 6.
    return seed | 1u;
}

// The ball's animator states: "Idle" at rest, "Start" bouncing while selected, "Hole" falling into
// the vanish swirl. Shared by every ball.
struct BallClips {
    engine::ClipPtr idle, start, hole;
};
const BallClips& Clips() {
    using engine::Interp;
    // The lambda runs once, on the first call; later calls return the same set. Changing a key
    // here therefore changes all balls together.
    static const BallClips clips = [] {
        BallClips c;
        // One key per channel and a length of 0 make this a fixed pose: no offset, scale 1, no
        // turn. It covers the position, scale and rotation that the other two clips move.
        c.idle = engine::ClipBuilder("Idle")
                     .Position()
                     .Key(0, engine::Vec3(0, 0, 0))
                     .Scale()
                     .Key(0, 1.0f)
                     .Rotation()
                     .Key(0, 0.0f)
                     .Length(0)
                     .Build();
        // The last keys at 0.56 repeat the values at 0, and the length is also 0.56, so the loop
        // wraps without a jump. The ball is squashed at the floor (1.07 wide, 0.93 high),
        // stretched at 0.1 on its way up, and round at the top at 0.28. Change the first and last
        // keys together.
        c.start = engine::ClipBuilder("Start")
                      .Loop()
                      .Position()
                      .Key(0, engine::Vec3(0, 0, 0))
                      .Key(0.28f, engine::Vec3(0, 0.09f, 0), Interp::Smooth)
                      .Key(0.56f, engine::Vec3(0, 0, 0), Interp::Smooth)
                      .Scale()
                      .Key(0, engine::Vec3(1.07f, 0.93f, 1))
                      .Key(0.1f, engine::Vec3(0.97f, 1.04f, 1), Interp::Smooth)
                      .Key(0.28f, engine::Vec3(1, 1, 1), Interp::Smooth)
                      .Key(0.5f, engine::Vec3(1.0f, 1.0f, 1), Interp::Smooth)
                      .Key(0.56f, engine::Vec3(1.07f, 0.93f, 1), Interp::Smooth)
                      .Length(0.56f)
                      .Build();
        // The ball swells to 1.15, then shrinks to nothing by 1.25 s while turning 480 degrees,
        // one and a third turns. It stays opaque until 0.8 so the fall can be seen before the
        // fade. The alpha paths start at the object holding the Animator, so they must match the
        // child names "Texture" and "Symbol" given in BuildBall. The symbol has its own alpha
        // track beside its parent's.
        c.hole = engine::ClipBuilder("Hole")
                     .Scale()
                     .Key(0, 1.0f)
                     .Key(0.15f, 1.15f, Interp::Smooth)
                     .Key(1.25f, 0.0f, Interp::Smooth)
                     .Rotation()
                     .Key(0, 0.0f)
                     .Key(1.25f, -480.0f, Interp::Smooth)
                     .Alpha("Texture")
                     .Key(0, 1.0f)
                     .Key(0.8f, 1.0f)
                     .Key(1.25f, 0.0f)
                     .Alpha("Texture/Symbol")
                     .Key(0, 1.0f)
                     .Key(0.8f, 1.0f)
                     .Key(1.25f, 0.0f)
                     .Length(1.5f)
                     .Build();
        return c;
    }();
    return clips;
}

engine::GameObject* Root(engine::World& w, engine::GameObject* parent, const char* name) {
    return w.CreateObject(name, parent);
}

// A cell: the tile picture, the tap area tagged "Tiles" and the hidden selection "Light".
engine::GameObject* BuildCell(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* cell = Root(w, parent, "BaseTile");
    cell->tag = "Tiles";
    auto* look = cell->AddComponent<CellLook>();
    look->shadeA = WorldArt("cell_tile", 0.76f, 0.76f);
    look->shadeB = WorldArt("cell_tile_alt", 0.76f, 0.76f);
    // The tile starts on shadeA; the look component holds both shades as well as the renderer that
    // shows one of them.
    look->tile = AddSprite(cell, look->shadeA, 0);
    auto* box = cell->AddComponent<engine::BoxCollider2D>();
    // Slightly larger than the 0.76 picture, so a tap just past the drawn edge still hits the
    // cell.
    box->size = {0.775f, 0.775f};
    cell->AddComponent<BaseTile>();

    engine::GameObject* light = w.CreateObject("Light", cell);
    AddSprite(light, WorldArt("cell_light", 0.96f, 0.96f), 1);
    auto* pulse = light->AddComponent<FxMotion>();
    // First and last keys are equal and loopSeconds matches the last key time, so the pulse
    // repeats without a step. Keep the three 0.9 values in step.
    pulse->alphaKeys = {{0.0f, 0.7f}, {0.45f, 1.0f}, {0.9f, 0.7f}};
    pulse->scaleKeys = {{0.0f, 0.97f}, {0.45f, 1.03f}, {0.9f, 0.97f}};
    pulse->loopSeconds = 0.9f;
    light->SetActive(false);
    return cell;
}

// A ball: "Ball" (animated) holding its halo and "Texture" (the colour sprite) with the symbol.
engine::GameObject* BuildBall(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "BaseItem");
    // Halo, colour sprite and symbol all hang below "Ball", so one clip on it bounces, squashes or
    // spins them together, while the root keeps its own transform for placing the ball.
    engine::GameObject* ball = w.CreateObject("Ball", root);
    engine::GameObject* glow = w.CreateObject("Glow", ball);
    engine::GameObject* texture = w.CreateObject("Texture", ball);
    engine::GameObject* symbol = w.CreateObject("Symbol", texture);
    auto* look = root->AddComponent<BallLook>();
    look->ballObject = ball;
    // Order 1 puts the halo behind the colour sprite, which is drawn at 2.
    look->glow = AddSprite(glow, WorldArt("fx_sparkle", 1.3f, 1.3f), 1);
    auto* breathe = glow->AddComponent<FxMotion>();  // an announced ball breathes softly
    breathe->alphaKeys = {{0.0f, 0.65f}, {0.7f, 1.0f}, {1.4f, 0.65f}};
    breathe->scaleKeys = {{0.0f, 0.92f}, {0.7f, 1.05f}, {1.4f, 0.92f}};
    breathe->loopSeconds = 1.4f;
    breathe->runFor = 2.8f;  // two breaths when it appears, then still
    glow->SetActive(false);
    // Both renderers start without a picture because the template has no colour of its own;
    // FillResources loads the coloured pictures separately.
    look->texture = AddSprite(texture, nullptr, 2);
    look->symbol = AddSprite(symbol, nullptr, 2);
    symbol->transform().localScale = {0.9f, 0.9f, 1};
    symbol->SetActive(false);
    const BallClips& clips = Clips();
    ball->AddComponent<engine::Animator>()
        ->AddState("Idle", clips.idle)
        .AddState("Start", clips.start)
        .AddState("Hole", clips.hole);
    root->AddComponent<BaseItem>();
    return root;
}

// The vanish swirl: a spinning hole that opens, holds while the ball falls in, and closes.
engine::GameObject* BuildBlackHole(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "BlackHole");
    root->AddComponent<SortingLayerExposed>();
    engine::GameObject* swirl = w.CreateObject("Swirl", root);
    AddSprite(swirl, WorldArt("fx_black_hole", 1.2f, 1.2f), 1);
    auto* m = swirl->AddComponent<FxMotion>();
    m->spin = -300;
    // Timed against the ball's "Hole" clip: the swirl is open by 0.3, holds full size until 1.15
    // and closes at 1.5, while the ball has shrunk away by 1.25. If you retime one, retime the
    // other, or the ball may outlast its hole.
    m->scaleKeys = {{0.0f, 0.0f}, {0.3f, 1.05f}, {0.45f, 1.0f}, {1.15f, 1.0f}, {1.5f, 0.0f}};
    m->alphaKeys = {{0.0f, 0.6f}, {0.25f, 1.0f}, {1.2f, 1.0f}, {1.5f, 0.0f}};

    // Motes drawn into the hole; Effect keeps their size and speed in step with the object's scale.
    auto* motes = root->AddComponent<engine::ParticleSystem>();
    motes->randomSeed = NextParticleSeed();
    motes->looping = false;
    motes->duration = 0.9f;
    motes->rateOverTime = 34;
    motes->bursts = {{0.0f, 6}};
    // The cap leaves headroom: at 34 a second and lives up to 0.6 s, about 20 motes are alive from
    // the steady rate, plus 6 from the opening burst.
    motes->maxParticles = 48;
    motes->shape = engine::EmitShape::Radial;
    motes->radius = 0.62f;
    motes->startLifetime = engine::FloatRange(0.45f, 0.6f);
    motes->startColor = engine::Color::Hex(0xD9C8FF);
    // Motes start transparent and reach full strength after a quarter of their life, so they don't
    // pop into view on the rim.
    motes->colorOverLifetime = {
        {0.0f, engine::Color(1, 1, 1, 0)}, {0.25f, engine::Color(1, 1, 1, 1)}, {1.0f, engine::Color(0.7f, 0.9f, 1, 0)}};
    motes->sizeOverLifetime = {{0.0f, 0.16f}, {1.0f, 0.04f}};
    motes->sprite = WorldArt("fx_sparkle", 0.32f, 0.32f);
    motes->simulationSpace = engine::SimulationSpace::Local;
    auto* effect = root->AddComponent<Effect>();
    effect->destroyTime = 0.95f;  // counted per frame: about 1.6 s at 60 frames a second
    // Negative speed sends the motes inward from their starting radius. Before any scaling, 1.1
    // units a second for 0.45 to 0.6 s covers about 0.5 to 0.66, so they fade out near the centre,
    // which lies 0.62 away.
    effect->m_StartSpeed = -1.1f;

    // A ring of star sparks thrown out as the ball drops away.
    engine::GameObject* sparks = w.CreateObject("Sparks", root);
    auto* burst = sparks->AddComponent<engine::ParticleSystem>();
    burst->randomSeed = NextParticleSeed();
    burst->looping = false;
    burst->duration = 1.2f;
    // With no steady rate, the single burst of 10 at 0.05 s supplies all the sparks, which fits
    // under the cap of 12.
    burst->rateOverTime = 0;
    burst->bursts = {{0.05f, 10}};
    burst->maxParticles = 12;
    burst->shape = engine::EmitShape::Radial;
    burst->radius = 0.15f;
    burst->startSpeed = engine::FloatRange(1.2f, 2.0f);
    burst->drag = 2.2f;
    burst->startLifetime = engine::FloatRange(0.5f, 0.8f);
    burst->startSize = engine::FloatRange(0.16f, 0.26f);
    burst->startRotation = engine::FloatRange(0, 90);
    burst->angularVelocity = engine::FloatRange(-180, 180);
    burst->colorOverLifetime = {{0.0f, engine::Color(1, 1, 1, 1)},
                                {0.6f, engine::Color(1, 0.95f, 0.8f, 0.9f)},
                                {1.0f, engine::Color(1, 0.8f, 1, 0)}};
    burst->sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    burst->sprite = WorldArt("fx_star", 0.48f, 0.48f);
    sparks->AddComponent<RingEffect>()->destroyTime = 0.75f;
    return root;
}

engine::GameObject* BuildFloatingScore(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "FloatingScore");
    engine::GameObject* textObj = w.CreateObject("FloatingText", root);
    auto* text = textObj->AddComponent<engine::TextMesh>();
    // Raises the glyph resolution with the screen without changing the text's size in the world:
    // pixelSize is multiplied by density and characterSize divided by it. At 100 pixels per unit
    // that is 72 * 0.01 = 0.72; at 200 it is 144 * 0.005, again 0.72. Scale both or neither.
    const float density = WorldPixelsPerUnit() / 100.0f;
    // The score is shown at scale 1 (the spawner sets the screen scale after Initialize).
    text->style.pixelSize = static_cast<int>(72 * density);
    // Adding 0.5 before the cast rounds to the nearest pixel instead of cutting down: a density of
    // 1.4 gives 5.6, which becomes 6 rather than 5.
    text->style.outline = static_cast<int>(4 * density + 0.5f);
    text->characterSize = 0.01f / density;
    text->outlineColor = engine::Color(1, 1, 1, 0.95f);  // a white rim keeps every colour readable
    auto* fs = root->AddComponent<FloatingScore>();
    fs->text = text;
    return root;
}

engine::GameObject* BuildCoin(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "RotatingCoin");
    engine::GameObject* face = w.CreateObject("Face", root);
    AddSprite(face, WorldArt("coin", 0.6f, 0.6f), 5);
    // Spin and pop-in run on the child, so the root's position and scale stay free of the
    // animation.
    auto* spin = face->AddComponent<FxMotion>();
    spin->turnsPerSecond = 0.8f;
    spin->scaleKeys = {{0.0f, 0.0f}, {0.25f, 1.2f}, {0.4f, 1.0f}};
    root->AddComponent<Coin>();
    return root;
}

engine::GameObject* BuildHammerEffect(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "HammerEffect");
    engine::GameObject* flash = w.CreateObject("Flash", root);
    AddSprite(flash, WorldArt("fx_flash", 1.28f, 1.28f), 10, "ItemsEffect");
    auto* fm = flash->AddComponent<FxMotion>();
    fm->scaleKeys = {{0.0f, 0.4f}, {0.12f, 1.2f}, {0.5f, 0.9f}};
    fm->alphaKeys = {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.5f, 0.0f}};
    engine::GameObject* ring = w.CreateObject("Ring", root);
    AddSprite(ring, WorldArt("fx_ring", 1.28f, 1.28f), 10, "ItemsEffect");
    auto* rm = ring->AddComponent<FxMotion>();
    rm->scaleKeys = {{0.0f, 0.3f}, {0.5f, 1.5f}};
    rm->alphaKeys = {{0.0f, 1.0f}, {0.5f, 0.0f}};
    // The hammer itself swings down onto the ball from the upper right.
    engine::GameObject* head = w.CreateObject("Hammer", root);
    head->transform().localPosition = {0.05f, 0.35f, 0};
    // Order 11 draws the hammer over the flash and ring, which share its layer at 10.
    AddSprite(head, WorldArt("item_hammer", 1.0f, 1.0f), 11, "ItemsEffect");
    auto* swing = head->AddComponent<FxMotion>();
    // Angles in sequence: a wind-up to -50 at 0.25, the strike to 28 at 0.38, then a small
    // rebound. The flash and ring below take their timing from that strike.
    swing->angleKeys = {{0.0f, -35.0f}, {0.25f, -50.0f}, {0.38f, 28.0f}, {0.46f, 18.0f}, {0.6f, 22.0f}};
    swing->alphaKeys = {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.48f, 1.0f}, {0.6f, 0.0f}};
    // Flash and ring burst when it lands.
    flash->transform().localPosition = {-0.3f, 0.2f, 0};
    ring->transform().localPosition = {-0.3f, 0.2f, 0};
    // Scale and alpha are held at zero until 0.36, just before the hammer lands at 0.38, so
    // nothing shows during the wind-up. Moving the strike means moving these keys and the ring's
    // start at 0.37 too.
    fm->scaleKeys = {{0.0f, 0.0f}, {0.36f, 0.0f}, {0.42f, 1.2f}, {0.6f, 0.9f}};
    fm->alphaKeys = {{0.0f, 0.0f}, {0.36f, 0.0f}, {0.4f, 1.0f}, {0.6f, 0.0f}};
    rm->scaleKeys = {{0.0f, 0.0f}, {0.37f, 0.3f}, {0.6f, 1.5f}};
    rm->alphaKeys = {{0.0f, 0.0f}, {0.37f, 1.0f}, {0.6f, 0.0f}};
    // Equals the last key time of hammer, flash and ring; a shorter time would cut off their
    // fades.
    root->AddComponent<EffectDestruction>()->time = 0.6f;
    return root;
}

// A spinning light ball that leaves a fading trail of sparks where it has been.
engine::GameObject* BuildBombLight(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "BombEffect_Light");
    AddSprite(root, WorldArt("fx_light_ball", 0.56f, 0.56f), 10, "ItemsEffect");
    root->AddComponent<FxMotion>()->spin = 180;

    engine::GameObject* trail = w.CreateObject("Trail", root);
    auto* sparks = trail->AddComponent<engine::ParticleSystem>();
    sparks->randomSeed = NextParticleSeed();
    sparks->looping = true;
    sparks->duration = 1.0f;
    sparks->rateOverTime = 70;
    sparks->maxParticles = 64;
    sparks->shape = engine::EmitShape::Radial;
    sparks->radius = 0.05f;
    sparks->startSpeed = engine::FloatRange(0.05f, 0.25f);
    sparks->startLifetime = engine::FloatRange(0.25f, 0.4f);
    sparks->startSize = engine::FloatRange(0.18f, 0.3f);
    sparks->startColor = engine::Color::Hex(0xFFF1B8);
    sparks->colorOverLifetime = {{0.0f, engine::Color(1, 1, 1, 0.9f)}, {1.0f, engine::Color(1, 0.6f, 0.9f, 0)}};
    sparks->sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    sparks->sprite = WorldArt("fx_sparkle", 0.4f, 0.4f);
    // World space leaves each spark where it was emitted while the light ball flies on, which is
    // what draws the trail. In local space the sparks would travel along with the ball.
    sparks->simulationSpace = engine::SimulationSpace::World;
    return root;
}

// The carrier of the bomb's and the TNT's light balls.
engine::GameObject* BuildBombGroup(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "BombEffect_Group");
    auto* group = root->AddComponent<LightGroup>();
    group->randomRange = 1.2f;  // bends stay near the blast on a 7-unit board
    group->speed = 9.0f;
    return root;
}

engine::GameObject* BuildGiveBomb(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "GiveBombEffect");
    AddSprite(root, WorldArt("item_bomb", 1.0f, 1.0f), 20, "UIsEffect");
    auto* m = root->AddComponent<FxMotion>();
    // Grows from nothing, overshoots to 1.25 at 0.3 s and settles at normal size by 0.5 s.
    m->scaleKeys = {{0.0f, 0.0f}, {0.3f, 1.25f}, {0.5f, 1.0f}};
    return root;
}

engine::GameObject* BuildHand(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = Root(w, parent, "Hand");
    root->AddComponent<DrawAboveHud>();  // it points at the board from over the bottom bar too
    engine::GameObject* pic = w.CreateObject("Pointer", root);
    auto sprite = WorldArt("hand_pointer", 1.2f, 1.5f);
    // The fingertip lies 31 of 120 across and 13 of 150 down from the top. Pivots count from the
    // bottom, hence the 1 minus, giving roughly (0.26, 0.91). Placing the hand at a point thus
    // puts the fingertip there, not the picture's middle. If the art is redrawn, measure again.
    if (sprite) sprite->pivot = {31.0f / 120.0f, 1.0f - 13.0f / 150.0f};  // the fingertip
    AddSprite(pic, sprite, 20, "UIsEffect");
    auto* m = pic->AddComponent<FxMotion>();
    m->bobHeight = -0.08f;
    // Together with restAfter this sets the number of taps: 1.5 a second for 2 s makes three.
    m->bobSpeed = 1.5f;
    // Three taps at the ball, then it holds still and points (the caption still says what to do); it taps
    // again after any press, when it moves to the next ball, and after 20 s without a press.
    m->restAfter = 2.0f;
    m->replayAfter = 20.0f;
    return root;
}

}  // namespace

// Creates the cursor under the given grid, with its ring as a child named by the component's own
// RING_PATH, so both sides use one name. The ring is in place before BoardCursor is added. The
// returned pointer refers to a component that belongs to the cursor object, so the caller must not
// delete it.
BoardCursor* BuildBoardCursor(engine::World& world_, engine::GameObject& grid_) {
    engine::GameObject* cursor = world_.CreateObject("Cursor", &grid_);
    engine::GameObject* ring = world_.CreateObject(BoardCursor::RING_PATH, cursor);
    // Above the balls and their selection light, below coins and effects.
    AddSprite(ring, WorldArt("cell_cursor", 0.9f, 0.9f), 3);
    return cursor->AddComponent<BoardCursor>();
}

const std::vector<EffectRow>& EffectTable() {
    static const std::vector<EffectRow> table{
        {EffectName::BlackHole, "Prefabs/Effects/BlackHole", BuildBlackHole},
        {EffectName::FloatingScore, "Prefabs/Effects/FloatingScore", BuildFloatingScore},
        {EffectName::RotatingCoin, "Prefabs/Effects/RotatingCoin", BuildCoin},
        {EffectName::HammerEffect, "Prefabs/Effects/HammerEffect", BuildHammerEffect},
        {EffectName::BombEffect_Light, "Prefabs/Effects/BombEffect_Light", BuildBombLight},
        {EffectName::BombEffect_Group, "Prefabs/Effects/BombEffect_Group", BuildBombGroup},
        {EffectName::GiveBombEffect, "Prefabs/Effects/GiveBombEffect", BuildGiveBomb},
        {EffectName::Hand, "Prefabs/Effects/Hand", BuildHand},
    };
    return table;
}

void RegisterBoardTemplates() {
    RegisterTemplate(kCellPath, BuildCell);
    RegisterTemplate(kBallPath, BuildBall);
    for (const EffectRow& row : EffectTable()) RegisterTemplate(row.path, row.build);
}

void FillResources(ResourcesManager& resources_) {
    RegisterBoardTemplates();
    resources_.prefabs = {engine::Resources::Load(kCellPath), engine::Resources::Load(kBallPath)};
    resources_.effects.assign(kEffectCount, nullptr);
    for (const EffectRow& row : EffectTable())
        resources_.effects[static_cast<std::size_t>(row.name)] = engine::Resources::Load(row.path);
    resources_.ballSprites.clear();
    resources_.symbolSprites.clear();
    for (const char* name : kColorNames) {
        engine::SpritePtr ball = WorldArt((std::string("ball_") + name).c_str(), 0.76f, 0.76f);
        if (ball) ball->pivot = {0.5f, 40.0f / 76.0f};  // the sphere's centre, above its shadow
        resources_.ballSprites.push_back(ball);
        resources_.symbolSprites.push_back(WorldArt((std::string("symbol_") + name).c_str(), 0.32f, 0.32f));
    }
}

}  // namespace marblix
