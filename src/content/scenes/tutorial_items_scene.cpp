// The item demonstration "Tutorial_Items": a small board of display-only balls that acts out three
// turns on a looping timeline (pick a ball, send it to a free cell, small balls grow, lines of five
// vanish, a ball landing on a small one), with a caption for each step and a play button.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/base_item.hpp"
#include "board/tutorial_items.hpp"
#include "content/content.hpp"
#include "content/kit/label.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/template_registration.hpp"
#include "content/kit/ui_node.hpp"
#include "content/kit/world_sprite.hpp"
#include "content/scenes/scene_managers.hpp"
#include "content/templates/board_templates.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/button.hpp"
#include "screens/scene_flow.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/ui_sprite.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/background_fit.hpp"
#include "presentation/ball_look.hpp"
#include "presentation/camera_pixel_perfect_2d.hpp"
#include "presentation/effect_destruction.hpp"
#include "presentation/fx_motion.hpp"
#include "presentation/resources_manager.hpp"
#include "presentation/tween_animation.hpp"
#include "ui/transition_view.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Interp;
using engine::Vec3;

constexpr const char* kTapEffectPath = "Prefabs/Effects/TapEffect";
constexpr Color kGold = Color::Hex(0xffe27a);

// The demonstration's board: 11 x 11 cells, 0.6 units apart, centred on the demo's origin.
constexpr int kCells = 11;
constexpr float kStep = 0.6f;
constexpr float kBoardCellStep = 0.7725f;  // cells of the real board, whose art the demo reuses
// 0.6 / 0.7725 is about 0.78, the factor that fits a ball drawn for the real board into a demo
// cell.
constexpr float kBallShrink = kStep / kBoardCellStep;
constexpr float kDemoHeight = 7.1f;  // the board's frame and a little air, local units

// Columns and rows count from the lower left corner: Cell(0, 0) is (-3, -3), Cell(5, 5) the origin
// and Cell(10, 10) is (3, 3). The -3 is half of the ten steps of 0.6 between the outer cells, so
// it has to change along with kCells or kStep.
constexpr Vec3 Cell(int column_, int row_) {
    return {-3.0f + kStep * static_cast<float>(column_), -3.0f + kStep * static_cast<float>(row_), 0};
}

// A ring that opens and fades where a finger touched.
GameObject* BuildTapEffect(engine::World& w_, GameObject* parent_) {
    GameObject* root = w_.CreateObject("TapEffect", parent_);
    GameObject* ring = w_.CreateObject("Ring", root);
    AddSprite(ring, WorldArt("fx_ring", 0.9f, 0.9f), 15, "UIsEffect");
    auto* rm = ring->AddComponent<FxMotion>();
    // Pairs of time and value. The ring grows for 0.45 s and holds full opacity for the first 0.15
    // s, so it is seen before it fades.
    rm->scaleKeys = {{0.0f, 0.2f}, {0.45f, 1.1f}};
    rm->alphaKeys = {{0.0f, 1.0f}, {0.15f, 1.0f}, {0.45f, 0.0f}};
    GameObject* dot = w_.CreateObject("Dot", root);
    AddSprite(dot, WorldArt("fx_sparkle", 0.5f, 0.5f), 16, "UIsEffect");
    auto* dm = dot->AddComponent<FxMotion>();
    dm->scaleKeys = {{0.0f, 1.2f}, {0.3f, 0.4f}};
    dm->alphaKeys = {{0.0f, 1.0f}, {0.3f, 0.0f}};
    // Longer than the longest key at 0.45 s, so the object goes only after both parts have faded
    // out.
    root->AddComponent<EffectDestruction>()->time = 0.5f;
    return root;
}

// A display ball from the board's ball template, sized for the demo's smaller cells.
BaseItem* DemoBall(GameObject* parent_, const std::string& name_, ItemColor color_, Vec3 at_, bool hops_ = false) {
    const engine::Template* t = ResourcesManager::PrefabOf(PrefabName::BaseItem);
    GameObject* obj = engine::Resources::Instantiate(t, parent_);
    if (!obj) return nullptr;
    obj->name = name_;
    obj->transform().localPosition = at_;
    for (const char* part : {"Ball/Texture", "Ball/Glow"})
        if (GameObject* p = obj->Find(part)) p->transform().localScale = p->transform().localScale * kBallShrink;
    BaseItem* ball = obj->GetComponent<BaseItem>();
    if (ball) {
        ball->Initialize(color_);
        ball->OnStop();
    }
    if (hops_) {
        auto* hop = obj->AddComponent<TweenAnimation>();
        hop->height = 0.08f;
        hop->period = 0.52f;
    }
    return ball;
}

// Where the demo goes: between the caption at the top and the play button at the bottom, shrunk
// only when a wide screen leaves too little height.
struct DemoPlacement {
    float centreY = 0;
    float scale = 1;
};
// Turns the free strip between caption and play button into a centre and a scale in world units.
// With 720 x 1280 pixels and a canvas scale of 1, ppu is 100, top is 3.4 and bottom is -4.05; the
// strip of 7.45 would allow 1.05, which is clamped to 1, and the centre is -0.325.
DemoPlacement PlaceDemo(int screenW_, int screenH_) {
    const float c = engine::Canvas::ScaleFor(screenW_, screenH_);  // pixels per canvas unit
    const float ppu = static_cast<float>(screenW_) / 7.2f;         // pixels per world unit
    // 300 covers the caption plate, which ends 165 + 118 = 283 below the top edge, and 235 in the
    // next line covers the play button; both leave a little air.
    const float top = (static_cast<float>(screenH_) * 0.5f - 300 * c) / ppu;
    const float bottom = -(static_cast<float>(screenH_) * 0.5f - 235 * c) / ppu;
    DemoPlacement p;
    // In the same example with only 960 pixels of height the strip is 4.25 and the scale about
    // 0.6. The lower bound keeps the scale positive even when hardly any strip is left.
    p.scale = std::clamp((top - bottom) / kDemoHeight, 0.4f, 1.0f);
    p.centreY = (top + bottom) * 0.5f;
    return p;
}

// Keys for a glide through cells, `perCell` seconds per step, starting at `t`; returns the end time.
float Route(engine::ClipBuilder& clip_, float t_, std::initializer_list<Vec3> cells_, float perCell_) {
    float t = t_;
    for (const Vec3& p : cells_) {
        clip_.Key(t, p);
        t += perCell_;
    }
    // The loop has added one step too many after the last cell. Blue 3's eight points are seven
    // steps, so its route from 3.45 s ends at 3.45 + 7 * 0.09 = 4.08 s.
    return t - perCell_;
}

// Filled by BuildUi() and then copied into the timeline's callbacks; a copy taken earlier would
// hold empty handles.
struct Captions {
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> score;
};

// Swaps the text at once and then fades it in over 0.35 s. The setter asks the handle at each step
// and so does nothing once the label is gone.
void ShowCaption(const Captions& c_, const std::string& line_) {
    engine::Text* t = c_.text.Get();
    if (!t) return;
    t->text = line_;
    engine::Handle<engine::Text> h(t);
    engine::DOFloat(
        0, 1, 0.35f,
        [h](float a) {
            if (engine::Text* x = h.Get()) {
                x->color.a = a;
            }
        },
        &t->gameObject())
        .SetEase(engine::Ease::OutQuad);
}

// Takes the whole sum, not the gain, so showing it again or restarting the loop cannot count a
// line twice.
void ShowScoreTotal(const Captions& c_, int total_) {
    if (engine::Text* s = c_.score.Get()) {
        s->text = std::to_string(total_);
        engine::DOPunchScale(s->transform(), {0.25f, 0.25f, 0}, 0.5f, 8, 0.5f);
    }
}

// The story, one loop of the timeline. Positions are the demo's local units.
engine::ClipPtr BuildTimeline(engine::Handle<Tutorial_Items> demo_, Captions captions_) {
    // These points repeat the places where BuildTutorialItemsScene() sets Blue3, Choco3 and the
    // small green ball; moving a ball there without changing it here would make it jump when the
    // timeline starts.
    const Vec3 blueStart{-3, -0.6f, 0};  // cell (0, 4)
    const Vec3 gap = Cell(3, 0);         // the free cell of the blue row
    const Vec3 chocoStart{3, -3, 0};     // cell (10, 0)
    const Vec3 landing = Cell(6, 6);     // the small ball in the orange column
    const Vec3 away{3.0f, -4.0f, 0};     // the hand's rest, below the board's corner
    const Vec3 tip{0.06f, -0.08f, 0};    // the fingertip a touch below the ball's centre

    // Wraps a method of the demo for use as an event; the handle makes it a no-op once the demo is
    // gone.
    auto call = [demo_](void (Tutorial_Items::*fn)()) {
        return [demo_, fn] {
            if (Tutorial_Items* d = demo_.Get()) (d->*fn)();
        };
    };
    auto caption = [captions_](std::string line) { return [captions_, line] { ShowCaption(captions_, line); }; };
    // The running total of the lines shown so far, at the game's own prices.
    auto total = [captions_, demo_](int lines) {
        // Lines are cumulative: 0 shows an empty score, 1 the blue line and 2 blue plus orange.
        // The prices are asked for when the event fires, not when the clip is built.
        return [captions_, demo_, lines] {
            const Tutorial_Items* d = demo_.Get();
            int points = 0;
            if (d && lines >= 1) points += d->BluePoints();
            if (d && lines >= 2) points += d->ChocoPoints();
            ShowScoreTotal(captions_, points);
        };
    };
    auto vanish = [demo_](bool blue) {
        return [demo_, blue] {
            if (Tutorial_Items* d = demo_.Get()) d->Vanish(blue ? d->blues : d->chocoes);
        };
    };
    auto sound = [](SoundCue cue) { return [cue] { RaiseSound(cue); }; };

    constexpr float kPerCell = 0.09f;
    engine::ClipBuilder clip("Demo");
    // The last event is at 16.9 s, inside this length; steps pushed later have to stay below it or
    // the length must grow.
    clip.Loop().Length(17.0f);

    // Blue 3: along the bottom of the board into the gap of the blue row.
    clip.Position("Blue3").Key(0, blueStart).Key(3.45f, blueStart);
    // The arrival time is computed, so the events tied to the landing move along when the route or
    // the pace changes. No later key follows, so the ball stays in the gap until the loop begins
    // again.
    const float blueArrive =
        Route(clip, 3.45f, {blueStart, Cell(0, 3), Cell(0, 2), Cell(0, 1), Cell(1, 1), Cell(2, 1), Cell(3, 1), gap},
              kPerCell);
    // Choco 3: up the right edge, then left onto the small ball in the orange column.
    clip.Position("Choco3").Key(0, chocoStart).Key(10.2f, chocoStart);
    // Eleven points make ten steps of 0.09 s, so the ball lands at 11.1 s.
    const float chocoArrive = Route(clip, 10.2f,
                                    {chocoStart, Cell(10, 1), Cell(10, 2), Cell(10, 3), Cell(10, 4), Cell(10, 5),
                                     Cell(10, 6), Cell(9, 6), Cell(8, 6), Cell(7, 6), landing},
                                    kPerCell);

    // The hand glides in, taps, glides on, taps, and leaves; twice.
    clip.Position("HandRig")
        .Key(0, away)
        .Key(0.6f, away)
        .Key(1.4f, blueStart + tip, Interp::Smooth)
        .Key(2.3f, blueStart + tip)
        .Key(3.1f, gap + tip, Interp::Smooth)
        .Key(3.5f, gap + tip)
        .Key(4.2f, away, Interp::Smooth)
        .Key(7.8f, away)
        .Key(8.6f, chocoStart + tip, Interp::Smooth)
        .Key(9.1f, chocoStart + tip)
        .Key(9.9f, landing + tip, Interp::Smooth)
        .Key(10.3f, landing + tip)
        .Key(11.0f, away, Interp::Smooth);
    // Adds a squeeze to the track selected last, so its calls belong between the Scale() line and
    // the Alpha() line. Each runs from 0.12 s before to 0.16 s after its moment and has to fit a
    // rest of the hand: the one at 1.65 s lasts from 1.53 to 1.81, within the rest from 1.4 to
    // 2.3.
    auto press = [&clip](float at) {
        clip.Key(at - 0.12f, 1.0f).Key(at, 0.82f, Interp::Smooth).Key(at + 0.16f, 1.0f, Interp::Smooth);
    };
    clip.Scale("HandRig/HandPress").Key(0, 1.0f);
    press(1.65f);
    press(3.3f);
    press(8.85f);
    press(10.05f);
    // Fades the pointer in as the hand sets out and out again as it returns, so it is unseen while
    // it waits below the board. The path has to follow the object names in the scene builder.
    clip.Alpha("HandRig/HandPress/Hand/Pointer")
        .Key(0, 0.0f)
        .Key(0.6f, 0.0f)
        .Key(1.0f, 1.0f)
        .Key(3.7f, 1.0f)
        .Key(4.2f, 0.0f)
        .Key(7.8f, 0.0f)
        .Key(8.2f, 1.0f)
        .Key(10.5f, 1.0f)
        .Key(11.0f, 0.0f);

    // The first two events call Initialize() and show a zero score at the start of each loop. The
    // blue part runs off blueArrive = 4.08: growth at 4.68, vanishing at 5.68, the match at 7.08,
    // before the second half opens at 7.8. The orange part goes likewise from 11.1 to its match at
    // 14.2, before the closing caption at 15.3. A slower pace has to keep this order.
    clip.Event(0.0f, call(&Tutorial_Items::Initialize))
        .Event(0.0f, total(0))
        .Event(0.05f, caption("Tap a ball to pick it up"))
        .Event(1.65f, call(&Tutorial_Items::HandClicked_1))
        .Event(1.65f, call(&Tutorial_Items::SelectBlue))
        .Event(2.0f, caption("Then tap a free cell:\nthe ball rolls there"))
        .Event(3.3f, call(&Tutorial_Items::HandClicked_2))
        .Event(3.35f, call(&Tutorial_Items::UnselectBlue))
        .Event(blueArrive, sound(SoundCue::BallMoved))
        .Event(blueArrive + 0.3f, caption("No line yet? The small balls grow\nand new ones appear"))
        .Event(blueArrive + 0.6f, call(&Tutorial_Items::Grow))
        .Event(blueArrive + 1.6f, caption("Five of a colour in a row vanish\nand score points"))
        .Event(blueArrive + 1.6f, vanish(true))
        .Event(blueArrive + 3.0f, call(&Tutorial_Items::BlueMatched))
        .Event(blueArrive + 3.0f, total(1))
        .Event(7.8f, caption("A ball may land on a small one"))
        .Event(8.85f, call(&Tutorial_Items::HandClicked_3))
        .Event(8.85f, call(&Tutorial_Items::SelectChoco))
        .Event(10.05f, call(&Tutorial_Items::HandClicked_4))
        .Event(10.1f, call(&Tutorial_Items::UnselectChoco))
        .Event(chocoArrive, sound(SoundCue::BallMoved))
        .Event(chocoArrive + 0.5f, caption("A grown ball can finish a line too"))
        .Event(chocoArrive + 0.8f, call(&Tutorial_Items::ChocoGrow))
        .Event(chocoArrive + 1.7f, vanish(false))
        .Event(chocoArrive + 3.1f, call(&Tutorial_Items::ChocoMatched))
        .Event(chocoArrive + 3.1f, total(2))
        .Event(15.3f, caption("Ready? Press PLAY!"))
        .Event(16.9f, call(&Tutorial_Items::End));
    return clip.Build();
}

void BuildBoard(GameObject* demo_, engine::World& w_) {
    GameObject* frame = w_.CreateObject("Frame", demo_);
    // The cells span 11 * 0.6 = 6.6 and the well takes 6.96 of a frame 7.2 wide, so the frame
    // shrinks to about 6.83.
    const float frameW = 7.2f * (kCells * kStep) / 6.96f;  // the frame's well holds the cells
    auto* fr = AddSprite(frame, WorldArt("board_frame", frameW, frameW * 726.0f / 720.0f), -10);
    // Puts the pivot slightly above the middle of the picture, so that the well and not the whole
    // frame is centred on the demo's origin.
    if (fr->sprite) fr->sprite->pivot = {0.5f, 1.0f - 360.0f / 726.0f};
    GameObject* cells = w_.CreateObject("Cells", demo_);
    // Two sprites serve all 121 cells; at 0.59 on a pitch of 0.6 they leave a hairline between
    // neighbours.
    engine::SpritePtr shadeA = WorldArt("cell_tile", 0.59f, 0.59f);
    engine::SpritePtr shadeB = WorldArt("cell_tile_alt", 0.59f, 0.59f);
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            GameObject* cell = w_.CreateObject(std::to_string(x) + " - " + std::to_string(y), cells);
            cell->transform().localPosition = Cell(x, y);
            AddSprite(cell, (x + y) % 2 ? shadeB : shadeA, 0);
        }
}

// Builds the bar, the caption plate and the play button, and hands back what others drive: the two
// labels through captions_ and the button's animator through demo_.
void BuildUi(engine::World& world_, Tutorial_Items& demo_, Captions& captions_) {
    GameObject* canvasObj = world_.CreateObject("Canvas");
    RectOf(canvasObj);
    canvasObj->AddComponent<engine::Canvas>()->sortingOrder = 0;

    engine::Image* bar = AddCentredPicture(canvasObj, "TopBar", "top_bar", {720, 150}, Color::Hex(0x221a6a));
    bar->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, 0}, {720, 150}, {0.5f, 1});
    engine::Text* title = AddFillingLabel(&bar->gameObject(), "Title", "HOW TO PLAY", SoftLook(50));
    title->gameObject().GetComponent<engine::RectTransform>()->Stretch(40, 30, 200, 20);
    title->alignment = engine::TextAlign::Left;
    title->color = kGold;
    title->outlineWidth = 3;
    title->outlineColor = Color::Hex(0x3a1a6a);

    engine::Image* pill =
        AddCentredPicture(&bar->gameObject(), "Score", "counter_pill", {180, 64}, Color::Hex(0x0c0930));
    pill->gameObject().GetComponent<engine::RectTransform>()->Place({1, 0.5f}, {-30, 8}, {180, 64}, {1, 0.5f});
    engine::Image* star = AddCentredPicture(&pill->gameObject(), "Icon", "icon_star", {44, 44}, kGold);
    star->gameObject().GetComponent<engine::RectTransform>()->Place({0, 0.5f}, {10, 2}, {44, 44}, {0, 0.5f});
    engine::Text* score = AddFillingLabel(&pill->gameObject(), "Value", "0", SoftLook(34));
    score->gameObject().GetComponent<engine::RectTransform>()->Stretch(56, 4, 10, 0);
    captions_.score.Reset(score);

    engine::Image* plate = AddCentredPicture(canvasObj, "CaptionPlate", "list_row", {640, 118}, Color::Hex(0x2e2484));
    plate->type = engine::ImageType::Sliced;
    plate->border = {30, 30, 30, 30};
    plate->color = Color(1, 1, 1, 0.92f);
    plate->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -165}, {640, 118}, {0.5f, 1});
    engine::Text* caption = AddFillingLabel(&plate->gameObject(), "Caption", "", SoftLook(32));
    caption->gameObject().GetComponent<engine::RectTransform>()->Stretch(24, 10, 24, 10);
    caption->outlineWidth = 1.5f;
    caption->outlineColor = Color(0.05f, 0.02f, 0.2f, 0.5f);
    captions_.text.Reset(caption);

    // The play button, breathing until it is pressed.
    engine::Image* face = AddCentredPicture(canvasObj, "PlayBtn", "btn_pill_orange", {300, 110}, Color::Hex(0xf06a14));
    face->raycastTarget = true;
    face->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {0, 160}, {300, 110});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    engine::Handle<Tutorial_Items> demo(&demo_);
    button->onClick.AddListener([demo] {
        if (Tutorial_Items* d = demo.Get()) d->OnPlayBtn();
    });
    engine::Image* icon = AddCentredPicture(&face->gameObject(), "Icon", "icon_play", {48, 48}, Color::White());
    icon->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {-80, 7}, {48, 48});
    engine::Text* label = AddFillingLabel(&face->gameObject(), "Label", "PLAY", SoftLook(50));
    label->gameObject().GetComponent<engine::RectTransform>()->Stretch(70, 18, 10, 0);
    label->outlineWidth = 2;
    label->outlineColor = Color(0.35f, 0.12f, 0.0f, 0.45f);
    auto* animator = face->gameObject().AddComponent<engine::Animator>();
    // Idle swells by 5% and returns within 1.4 s. It begins and ends at scale 1, so it repeats
    // without a jump; Pressed has no loop and also ends at 1.
    animator->AddState("Idle", engine::ClipBuilder("Idle")
                                   .Loop()
                                   .Scale()
                                   .Key(0, 1.0f)
                                   .Key(0.7f, 1.05f, Interp::Smooth)
                                   .Key(1.4f, 1.0f, Interp::Smooth)
                                   .Build());
    animator->AddState("Pressed", engine::ClipBuilder("Pressed")
                                      .Scale()
                                      .Key(0, 1.0f)
                                      .Key(0.08f, 0.9f, Interp::Smooth)
                                      .Key(0.25f, 1.0f, Interp::Smooth)
                                      .Build());
    demo_.playBtnController.Reset(animator);
}

void BuildTutorialItemsScene(engine::World& world) {
    RegisterBoardTemplates();
    RegisterTemplate(kTapEffectPath, BuildTapEffect);
    engine::SortingLayers::Define({"Default", "ItemsEffect", "UIsEffect"});
    engine::EventSystem::Install(world);

    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = {0, 0, -10};
    camObj->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0x140F3A);
    camObj->AddComponent<CameraPixelPerfect2D>();

    GameObject* background = world.CreateObject("Background");
    AddSprite(background, WorldArt("play_bg", 7.2f, 12.8f), -100);
    background->AddComponent<BackgroundFit>();

    FillResources(*world.CreateObject("ResourcesManager")->AddComponent<ResourcesManager>());
    PlaceLastingManagers(world);

    GameObject* root = world.CreateObject("Tutorial_Items");
    const DemoPlacement place = PlaceDemo(world.screenWidth, world.screenHeight);
    root->transform().localPosition = {0, place.centreY, 0};
    root->transform().localScale = {place.scale, place.scale, 1};
    auto* demo = root->AddComponent<Tutorial_Items>();
    demo->leave = [] { TransitionToScene(Tutorial_Items::kNextScene); };
    demo->clickEffect = engine::Resources::Load(kTapEffectPath);
    demo->floatingScore = ResourcesManager::EffectOf(EffectName::FloatingScore);
    BuildBoard(root, world);

    using H = engine::Handle<BaseItem>;
    // The blue row at the bottom: a gap in the middle, an announced blue at its right end.
    BaseItem* small0 = DemoBall(root, "Small0", ItemColor::Blue, Cell(5, 0));
    demo->blues = {H(DemoBall(root, "Blue0", ItemColor::Blue, Cell(1, 0))),
                   H(DemoBall(root, "Blue1", ItemColor::Blue, Cell(2, 0))),
                   H(DemoBall(root, "Blue2", ItemColor::Blue, Cell(4, 0))),
                   H(DemoBall(root, "Blue3", ItemColor::Blue, Cell(0, 4), true)), H(small0)};
    // The orange column: a gap the small green ball will take, an orange one announced above it.
    BaseItem* small2 = DemoBall(root, "Small2", ItemColor::Green, Cell(6, 6));
    BaseItem* small3 = DemoBall(root, "Small3", ItemColor::Orange, Cell(6, 7));
    demo->chocoes = {H(DemoBall(root, "Choco0", ItemColor::Orange, Cell(6, 4))),
                     H(DemoBall(root, "Choco1", ItemColor::Orange, Cell(6, 5))),
                     H(DemoBall(root, "Choco2", ItemColor::Orange, Cell(6, 8))),
                     H(DemoBall(root, "Choco3", ItemColor::Orange, Cell(10, 0), true)), H(small3)};
    BaseItem* small1 = DemoBall(root, "Small1", ItemColor::Red, Cell(8, 9));
    demo->smallItems = {H(small0), H(small1), H(small2), H(small3)};
    // The ball that lands on the small green one is drawn over it.
    if (small2)
        if (BallLook* look = small2->gameObject().GetComponent<BallLook>()) look->SetSortingOrder(1);
    // Other balls on the board, out of the way of both routes.
    const std::array<std::pair<ItemColor, Vec3>, 7> others{{{ItemColor::Purple, Cell(2, 7)},
                                                            {ItemColor::Yellow, Cell(8, 3)},
                                                            {ItemColor::Green, Cell(4, 9)},
                                                            {ItemColor::Purple, Cell(1, 5)},
                                                            {ItemColor::Yellow, Cell(9, 8)},
                                                            {ItemColor::Green, Cell(7, 2)},
                                                            {ItemColor::Red, Cell(3, 3)}}};
    for (std::size_t i = 0; i < others.size(); ++i)
        DemoBall(root, "Other" + std::to_string(i), others[i].first, others[i].second);

    GameObject* clickPos = world.CreateObject("ClickPos", root);
    clickPos->transform().localPosition = Cell(3, 0);
    demo->clickPos.Reset(clickPos);

    // The hand: a rig the timeline moves, a press joint it squeezes, and the pointer scaled to the screen.
    GameObject* rig = world.CreateObject("HandRig", root);
    GameObject* press = world.CreateObject("HandPress", rig);
    if (GameObject* hand = engine::Resources::Instantiate(ResourcesManager::EffectOf(EffectName::Hand), press)) {
        hand->name = "Hand";
        hand->transform().localPosition = {0, 0, 0};
        hand->transform().localScale = {0.8f, 0.8f, 1};
        demo->mustScaleList.emplace_back(hand);
    }

    Captions captions;
    BuildUi(world, *demo, captions);

    auto* timeline = root->AddComponent<engine::Animator>();
    timeline->AddState("Demo", BuildTimeline(engine::Handle<Tutorial_Items>(demo), captions));
}

}  // namespace

void RegisterTutorialItemsScene() { engine::SceneManager::Register("Tutorial_Items", BuildTutorialItemsScene); }

}  // namespace marblix
