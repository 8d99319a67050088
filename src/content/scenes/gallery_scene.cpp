// A showcase of the UI kit as the game uses it: a Home-like screen dimmed behind a rankings dialog
// with tabs, a long scrolling list and primary, secondary and disabled buttons.
#include <algorithm>
#include <string>

#include "content/kit/label.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/toggle.hpp"
#include "platform/widgets/toggle_group.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/raise_sound.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

constexpr Color kNight = Color::Hex(0x0d0a36);
constexpr Color kGold = Color::Hex(0xffe27a);

// Drawn when the picture is missing: a night-sky gradient of our own.
constexpr const char* kSkySvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="128" viewBox="0 0 72 128"><defs>)svg"
    R"svg(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#231670"/>)svg"
    R"svg(<stop offset="55%" stop-color="#120c44"/><stop offset="100%" stop-color="#070620"/></linearGradient>)svg"
    R"svg(</defs><rect width="72" height="128" fill="url(#g)"/></svg>)svg";

// The showcase's own pill: the art at w x h with its label on the upper part, above the drop edge.
engine::Button* ShowcasePill(GameObject* parent, const std::string& name, const std::string& art, Color fallback,
                             const std::string& label, float x, float y, float w, float h) {
    Image* face = AddCentredPicture(parent, name, art, {w, h}, fallback);
    face->raycastTarget = true;
    PlaceByCorner(&face->gameObject(), {x, y}, {w, h});
    auto* b = face->gameObject().AddComponent<engine::Button>();
    Text* t = AddFillingLabel(&face->gameObject(), "Label", label, SoftLook(h * 0.46f));
    // Lifts the label's lower edge by 12% of the height to clear the drop edge: a pill 62 high
    // gets an inset of about 7.4 and, by the line above, lettering of size 28.5.
    t->gameObject().GetComponent<RectTransform>()->Stretch(0, h * 0.12f, 0, 0);
    t->outlineWidth = 1.5f;
    t->outlineColor = Color(0.05f, 0.02f, 0.2f, 0.35f);
    return b;
}

void BuildBackground(GameObject* screen, Vec2 canvas) {
    if (!engine::SvgLibrary::Has("gallery_sky")) engine::SvgLibrary::Register("gallery_sky", kSkySvg);
    // Cover the whole canvas, however tall, keeping the picture's shape.
    float k = std::max(canvas.x / 720.0f, canvas.y / 1280.0f);
    const char* art = engine::SvgLibrary::Has("home_bg") ? "home_bg" : "gallery_sky";
    // The larger of the two ratios wins, so neither side falls short: a 720 x 1600 canvas gives k
    // = 1.25 and a picture of 900 x 1600, which overhangs by 90 on the left and on the right.
    AddCentredPicture(screen, "Background", art, {720 * k, 1280 * k}, kNight);

    Image* emblem = AddCentredPicture(screen, "Emblem", "home_emblem", {500, 300}, Color::Hex(0x3a2e9a));
    emblem->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 330}, {500, 300});
    Text* title = AddFillingLabel(&emblem->gameObject(), "Title", "Marblix", SoftLook(84));
    title->gameObject().GetComponent<RectTransform>()->Stretch(0, 230, 0, -80);
    title->color = kGold;
    title->outlineWidth = 4;
    title->outlineColor = Color::Hex(0x3a1a6a);

    Image* bar = AddCentredPicture(screen, "TopBar", "top_bar", {720, 150}, Color::Hex(0x221a6a));
    bar->gameObject().GetComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {720, 150}, {0.5f, 1});
    Image* pill = AddCentredPicture(&bar->gameObject(), "Coins", "counter_pill", {220, 64}, Color::Hex(0x0c0930));
    PlaceByCorner(&pill->gameObject(), {30, 40}, {220, 64});
    Image* coin = AddCentredPicture(&pill->gameObject(), "Icon", "coin_icon", {44, 44}, kGold);
    PlaceByCorner(&coin->gameObject(), {10, 8}, {44, 44});
    Text* coins = AddFillingLabel(&pill->gameObject(), "Value", "12,480", SoftLook(32));
    coins->gameObject().GetComponent<RectTransform>()->Stretch(56, 4, 10, 0);

    const char* balls[] = {"ball_red", "ball_yellow", "ball_green", "ball_blue", "ball_purple", "ball_orange"};
    // Centres run from -275 to -275 + 5 * 110 = 275, symmetric about the middle, with gaps of 14
    // between balls 96 wide. The count must match the array above.
    for (int i = 0; i < 6; ++i) {
        Image* ball = AddCentredPicture(screen, std::string("Ball") + std::to_string(i), balls[i], {96, 96},
                                        Color::Hex(0x4fd43c));
        ball->gameObject().GetComponent<RectTransform>()->Place(
            {0.5f, 0}, {-275.0f + 110.0f * static_cast<float>(i), 170}, {96, 96});
    }
}

// Fills the well with a scroll view: a fixed window, List, over a much taller Content node that
// holds the rows and that the view moves. The rows are laid out by arithmetic, so row height, gap
// and content height have to change together.
void BuildList(GameObject* well) {
    auto* list = UiNode(well, "List");
    // The window spans 86 to 458 down the well, between the tabs, which end at 68, and the
    // buttons, which begin at 476.
    PlaceByCorner(list, {0, 86}, {540, 372});
    auto* scroll = list->AddComponent<engine::ScrollView>();
    auto* content = UiNode(list, "Content");
    auto* crt = content->GetComponent<RectTransform>();
    // Content is stretched across the window's width and hangs from its top edge, so a width delta
    // of 0 below means as wide as the window.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    constexpr int kRows = 50;
    constexpr float kRowH = 88, kGap = 6;
    // 50 rows of 88 + 6 make 4700 against a window of 372, so barely four rows show at a time. The
    // last row's gap is counted too, which leaves 6 free at the end of the list.
    crt->sizeDelta = {0, kRows * (kRowH + kGap)};
    scroll->content = crt;

    const char* icons[] = {"ball_green", "ball_blue", "ball_red", "ball_purple", "ball_yellow", "ball_orange"};
    const char* names[] = {"Aurora", "Comet", "Nova", "Orbit", "Pulsar", "Quasar", "Nebula", "Vega", "Lyra", "Sirius"};
    const int self = 6;
    for (int i = 0; i < kRows; ++i) {
        // Rows 0 to 2 take list_row_rank1 to list_row_rank3. That test comes first, so a self
        // below 3 would get the rank art and not its own.
        std::string art = i < 3 ? "list_row_rank" + std::to_string(i + 1) : i == self ? "list_row_self" : "list_row";
        Image* row = AddCentredPicture(content, "Row" + std::to_string(i), art, {540, 100}, Color::Hex(0x2e2484));
        // Nine-slicing keeps the 30-unit corners undistorted, as the art is requested at 540 x 100
        // but the row is laid out only 88 high.
        row->type = engine::ImageType::Sliced;
        row->border = {30, 30, 30, 30};
        row->raycastTarget = true;  // rows take the drag that scrolls the list
        // Alternate the plain rows' shade so the eye can follow a line.
        if (i >= 3 && i != self) row->color = (i % 2) ? Color(0.72f, 0.75f, 0.92f, 1) : Color::White();
        // Must follow the shading above, because it overrides it: without a sprite the colour is
        // all there is to see, so each row, ranked and own ones included, gets one of two flat
        // tones.
        if (!row->sprite) row->color = (i % 2) ? Color::Hex(0x2a2078) : Color::Hex(0x3a2e9a);
        PlaceByCorner(&row->gameObject(), {0, static_cast<float>(i) * (kRowH + kGap)}, {540, kRowH});

        Text* rank = AddFillingLabel(&row->gameObject(), "Rank", std::to_string(i + 1), SoftLook(32));
        PlaceByCorner(&rank->gameObject(), {10, 6}, {80, 70});
        Image* icon = AddCentredPicture(&row->gameObject(), "Icon", icons[i % 6], {56, 56}, Color::Hex(0xff6a8a));
        PlaceByCorner(&icon->gameObject(), {96, 12}, {56, 56});
        // The ten names repeat, so the number of the round is added to tell them apart: row 23
        // takes names[3] and 23 / 10 + 1, which gives "Orbit 3".
        std::string who = i == self ? "You" : std::string(names[i % 10]) + " " + std::to_string(i / 10 + 1);
        Text* name = AddFillingLabel(&row->gameObject(), "Name", who, SoftLook(30, engine::TextAlign::Left));
        PlaceByCorner(&name->gameObject(), {170, 6}, {220, 70});
        // Falls by 1637 a row, so the scores agree with the ranks and stay positive down to row
        // 49: 98760 - 80213 = 18547.
        Text* score = AddFillingLabel(&row->gameObject(), "Score", std::to_string(98760 - i * 1637),
                                      SoftLook(30, engine::TextAlign::Right));
        PlaceByCorner(&score->gameObject(), {380, 6}, {140, 70});
        score->color = i == self ? Color::White() : kGold;
        if (i == self) name->color = Color::White();
    }
}

// The dialog pops in, and its close button plays "Close"; in the gallery it comes back shortly after.
void AddOpenClose(GameObject* dialog, engine::Button* closeBtn) {
    using engine::ClipBuilder;
    using engine::Interp;
    // Fades the whole dialog in while the panel alone grows from 0.8, overshoots to 1.04 and
    // settles at 0.32 s. "Panel" is a path below the dialog and must match the name the panel is
    // given in BuildDialog().
    auto open = ClipBuilder("Open")
                    .Alpha()
                    .Key(0, 0.0f)
                    .Key(0.2f, 1.0f, Interp::Smooth)
                    .Scale("Panel")
                    .Key(0, 0.8f)
                    .Key(0.22f, 1.04f, Interp::Smooth)
                    .Key(0.32f, 1.0f, Interp::Smooth)
                    .Build();
    // The event shares its time with the last keys, so Hide arrives when the fade has reached
    // zero.
    auto close = ClipBuilder("Close")
                     .Scale("Panel")
                     .Key(0, 1.0f)
                     .Key(0.22f, 0.85f, Interp::Smooth)
                     .Alpha()
                     .Key(0, 1.0f)
                     .Key(0.22f, 0.0f, Interp::Smooth)
                     .Event(0.22f, "Hide")
                     .Build();
    auto* anim = dialog->AddComponent<engine::Animator>();
    // Both clips run on real time, as does the pause before reopening, so a changed game time
    // scale does not hold the dialog up.
    anim->unscaledTime = true;
    anim->AddState("Open", open).AddState("Close", close);
    // The callbacks keep a handle rather than the pointer and ask it again each time, since the
    // animator may be gone when they run.
    engine::Handle<engine::Animator> h(anim);
    // Together with the click listener this makes a cycle: a click plays Close, its event comes
    // after 0.22 s, the routine waits 0.6 s and plays Open.
    anim->SetEventHandler("Hide", [h] {
        // A showcase has nothing behind the dialog: bring it back after a breath.
        if (auto* a = h.Get())
            a->StartRoutine([](engine::Handle<engine::Animator> ah) -> engine::Routine {
                // The handle comes in as a parameter and not as a capture: a coroutine keeps its
                // parameters in its own frame, while captures would die with the temporary lambda
                // once the routine is suspended.
                co_await engine::WaitRealSeconds(0.6);
                if (auto* a2 = ah.Get()) a2->Play("Open");
            }(h));
    });
    closeBtn->onClick.AddListener([h] {
        RaiseSound(SoundCue::WindowClosed);
        if (auto* a = h.Get()) a->Play("Close");
    });
}

// Sparkles burst from the Play button when it is pressed.
void AddBurst(engine::Button* button, GameObject* layer) {
    // Hangs under the layer and not under the dialog, so the panel's pop and the dialog's fade do
    // not act on the stars.
    auto* fx = layer->world().CreateObject("PlayBurst", layer);
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // No start on its own, no loop and a zero rate: stars appear only through Emit() in the click
    // listener.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->unscaledTime = true;
    ps->startLifetime = {0.35f, 0.7f};
    ps->startSpeed = {2.5f, 5.0f};
    ps->startSize = {0.12f, 0.28f};
    ps->shape = engine::EmitShape::Radial;
    ps->gravity = {0, -4, 0};
    ps->colorOverLifetime = engine::Gradient{{0.0f, Color::Hex(0xfff3b0)}, {0.5f, kGold}, {1.0f, kGold.WithAlpha(0)}};
    ps->sprite = engine::SvgLibrary::WorldSprite("fx_star", 0.3f, 0.3f, 100);
    ps->simulationSpace = engine::SimulationSpace::World;
    ps->uiOrder = 20;
    engine::Handle<engine::ParticleSystem> hp(ps);
    engine::Handle<engine::Button> hb(button);
    button->onClick.AddListener([hp, hb] {
        auto* p = hp.Get();
        auto* btn = hb.Get();
        auto* cam = engine::Camera::main();
        if (!p || !btn || !cam) return;
        RaiseSound(SoundCue::ButtonPressed);
        engine::Rect r = btn->gameObject().GetComponent<RectTransform>()->ScreenRect();
        // The button's rectangle is in screen pixels and the particles live in the world, so its
        // middle goes through the camera, worked out afresh at each press.
        engine::Vec3 at = cam->ScreenToWorldPoint({r.x + r.w / 2, r.y + r.h / 2, 0});
        p->transform().SetPosition(at);
        p->Emit(28);
    });
}

void BuildDialog(GameObject* layer) {
    auto* dialog = UiNode(layer, "RankingDialog");
    dialog->GetComponent<RectTransform>()->Stretch();
    // Gives the Open and Close clips a single alpha for everything in the dialog.
    dialog->AddComponent<engine::CanvasGroup>();
    auto* veil = UiNode(dialog, "Backdrop");
    veil->AddComponent<engine::Backdrop>();

    Image* panel = AddCentredPicture(dialog, "Panel", "dialog_panel", {620, 760}, Color::Hex(0x2a2078));
    panel->raycastTarget = true;
    panel->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -10}, {620, 760});
    GameObject* p = &panel->gameObject();

    Text* title = AddFillingLabel(p, "Title", "Rankings", SoftLook(46));
    PlaceByCorner(&title->gameObject(), {80, 30}, {460, 80});
    title->outlineWidth = 3;
    title->outlineColor = Color::Hex(0x4a1a8a);

    Image* close = AddCentredPicture(p, "CloseBtn", "btn_round_orange", {84, 84}, Color::Hex(0xf06a14));
    close->raycastTarget = true;
    PlaceByCorner(&close->gameObject(), {533, 2}, {84, 84});
    auto* closeBtn = close->gameObject().AddComponent<engine::Button>();
    Image* x = AddCentredPicture(&close->gameObject(), "Icon", "icon_close", {44, 44}, Color::White());
    x->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 3}, {44, 44});

    auto* well = UiNode(p, "Content");
    PlaceByCorner(well, {40, 150}, {540, 560});

    // Tabs: a toggle group of three.
    auto* group = well->AddComponent<engine::ToggleGroup>();
    const char* tabs[] = {"Normal", "Arcade", "Friends"};
    // Each tab is 170 wide on a pitch of 185, so the third ends at 370 + 170 = 540, the full width
    // of the well. The three buttons at the bottom use the same columns.
    for (int i = 0; i < 3; ++i) {
        Image* off = AddCentredPicture(well, std::string("Tab") + tabs[i], "tab_off", {170, 62}, Color::Hex(0x2a2078));
        off->raycastTarget = true;
        PlaceByCorner(&off->gameObject(), {static_cast<float>(i) * 185.0f, 6}, {170, 62});
        // The lit face covers the unlit one and is made before the label, which therefore stays on
        // top.
        Image* on = AddCentredPicture(&off->gameObject(), "On", "tab_on", {170, 62}, Color::Hex(0xc04cf0));
        on->gameObject().GetComponent<RectTransform>()->Stretch();
        Text* label = AddFillingLabel(&off->gameObject(), "Label", tabs[i], SoftLook(27));
        label->gameObject().GetComponent<RectTransform>()->Stretch(0, 6, 0, 0);
        auto* t = off->gameObject().AddComponent<engine::Toggle>();
        t->graphic = on;
        t->pressedScale = 1;
        // The state is set before the toggle joins the group and without notifying, so the group
        // receives one lit tab and two dark ones and no change event is raised while building.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
    }

    BuildList(well);

    auto* play = ShowcasePill(well, "PlayBtn", "btn_pill_green", Color::Hex(0x20a03a), "Play", 0, 476, 170, 62);
    AddBurst(play, layer);
    AddOpenClose(dialog, closeBtn);
    ShowcasePill(well, "ShareBtn", "btn_pill_blue", Color::Hex(0x2a6ae0), "Share", 185, 476, 170, 62);
    auto* locked = ShowcasePill(well, "InviteBtn", "btn_pill_grey", Color::Hex(0x6a6a80), "Invite", 370, 476, 170, 62);
    locked->interactable = false;
    locked->disabledColor = Color(0.85f, 0.85f, 0.9f, 0.75f);  // the grey art already says "off"
}

}  // namespace

void BuildGalleryScene(engine::World& world) {
    engine::EventSystem::Install(world);
    auto* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->backgroundColor = kNight;
    // The buttons sound as the game's do, also when this is the first scene of a run.
    AudioManager::Place(world);

    auto* screen = world.CreateObject("Screen");
    screen->AddComponent<engine::Canvas>()->sortingOrder = 0;
    BuildBackground(screen, engine::Canvas::SizeFor(world.screenWidth, world.screenHeight));

    auto* dialogs = world.CreateObject("Dialogs");
    // Ten above the screen's canvas, so the dialog and its backdrop cover the Home-like picture;
    // the star burst uses 20 to come out over both.
    dialogs->AddComponent<engine::Canvas>()->sortingOrder = 10;
    BuildDialog(dialogs);
}

}  // namespace marblix
