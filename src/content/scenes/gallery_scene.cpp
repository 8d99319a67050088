// A showcase of the UI kit as the game uses it: a Home-like screen dimmed behind a rankings dialog
// with tabs, a long scrolling list and primary, secondary and disabled buttons.
#include <algorithm>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "presentation/raise_sound.hpp"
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
#include "platform/widgets/ui_sprite.hpp"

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

class Builder {
public:
    explicit Builder(engine::World& w) : world_(w) {}

    GameObject* Node(GameObject* parent, const std::string& name) {
        auto* go = world_.CreateObject(name, parent);
        go->AddComponent<RectTransform>();
        return go;
    }
    // Placed from the parent's top-left corner, y downwards, as artwork coordinates read.
    static RectTransform* TopLeft(GameObject* go, float x, float y, float w, float h) {
        auto* rt = go->GetComponent<RectTransform>();
        rt->Place({0, 1}, {x, -y}, {w, h}, {0, 1});
        return rt;
    }
    // The art at w x h; without it a plain rectangle in `fallback`.
    Image* Picture(GameObject* parent, const std::string& name, const std::string& art, float w, float h,
                   Color fallback) {
        auto* go = Node(parent, name);
        auto* img = go->AddComponent<Image>();
        img->sprite = engine::UiSprite(art, w, h);
        img->color = img->sprite ? Color::White() : fallback;
        img->raycastTarget = false;
        go->GetComponent<RectTransform>()->sizeDelta = {w, h};
        return img;
    }
    Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size,
                engine::TextAlign align = engine::TextAlign::Center) {
        auto* go = Node(parent, name);
        go->GetComponent<RectTransform>()->Stretch();
        auto* t = go->AddComponent<Text>();
        t->text = text;
        t->fontSize = size;
        t->alignment = align;
        t->shadowOffset = {0, -2};
        t->shadowColor = Color(0.03f, 0.01f, 0.12f, 0.55f);
        return t;
    }
    engine::Button* PillButton(GameObject* parent, const std::string& name, const std::string& art, Color fallback,
                               const std::string& label, float x, float y, float w, float h) {
        Image* face = Picture(parent, name, art, w, h, fallback);
        face->raycastTarget = true;
        TopLeft(&face->gameObject(), x, y, w, h);
        auto* b = face->gameObject().AddComponent<engine::Button>();
        Text* t = Label(&face->gameObject(), "Label", label, h * 0.46f);
        // The face sits in the upper part of the pill, above its drop edge.
        t->gameObject().GetComponent<RectTransform>()->Stretch(0, h * 0.12f, 0, 0);
        t->outlineWidth = 1.5f;
        t->outlineColor = Color(0.05f, 0.02f, 0.2f, 0.35f);
        return b;
    }

private:
    engine::World& world_;
};

void BuildBackground(Builder& b, GameObject* screen, Vec2 canvas) {
    if (!engine::SvgLibrary::Has("gallery_sky")) engine::SvgLibrary::Register("gallery_sky", kSkySvg);
    // Cover the whole canvas, however tall, keeping the picture's shape.
    float k = std::max(canvas.x / 720.0f, canvas.y / 1280.0f);
    const char* art = engine::SvgLibrary::Has("home_bg") ? "home_bg" : "gallery_sky";
    b.Picture(screen, "Background", art, 720 * k, 1280 * k, kNight);

    Image* emblem = b.Picture(screen, "Emblem", "home_emblem", 500, 300, Color::Hex(0x3a2e9a));
    emblem->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 330}, {500, 300});
    Text* title = b.Label(&emblem->gameObject(), "Title", "Marblix", 84);
    title->gameObject().GetComponent<RectTransform>()->Stretch(0, 230, 0, -80);
    title->color = kGold;
    title->outlineWidth = 4;
    title->outlineColor = Color::Hex(0x3a1a6a);

    Image* bar = b.Picture(screen, "TopBar", "top_bar", 720, 150, Color::Hex(0x221a6a));
    bar->gameObject().GetComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {720, 150}, {0.5f, 1});
    Image* pill = b.Picture(&bar->gameObject(), "Coins", "counter_pill", 220, 64, Color::Hex(0x0c0930));
    Builder::TopLeft(&pill->gameObject(), 30, 40, 220, 64);
    Image* coin = b.Picture(&pill->gameObject(), "Icon", "coin_icon", 44, 44, kGold);
    Builder::TopLeft(&coin->gameObject(), 10, 8, 44, 44);
    Text* coins = b.Label(&pill->gameObject(), "Value", "12,480", 32);
    coins->gameObject().GetComponent<RectTransform>()->Stretch(56, 4, 10, 0);

    const char* balls[] = {"ball_red", "ball_yellow", "ball_green", "ball_blue", "ball_purple", "ball_orange"};
    for (int i = 0; i < 6; ++i) {
        Image* ball = b.Picture(screen, std::string("Ball") + std::to_string(i), balls[i], 96, 96,
                                Color::Hex(0x4fd43c));
        ball->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {-275.0f + 110.0f * static_cast<float>(i), 170}, {96, 96});
    }
}

void BuildList(Builder& b, GameObject* well) {
    auto* list = b.Node(well, "List");
    Builder::TopLeft(list, 0, 86, 540, 372);
    auto* scroll = list->AddComponent<engine::ScrollView>();
    auto* content = b.Node(list, "Content");
    auto* crt = content->GetComponent<RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    constexpr int kRows = 50;
    constexpr float kRowH = 88, kGap = 6;
    crt->sizeDelta = {0, kRows * (kRowH + kGap)};
    scroll->content = crt;

    const char* icons[] = {"ball_green", "ball_blue", "ball_red", "ball_purple", "ball_yellow", "ball_orange"};
    const char* names[] = {"Aurora", "Comet", "Nova", "Orbit", "Pulsar", "Quasar", "Nebula", "Vega", "Lyra", "Sirius"};
    const int self = 6;
    for (int i = 0; i < kRows; ++i) {
        std::string art = i < 3 ? "list_row_rank" + std::to_string(i + 1) : i == self ? "list_row_self" : "list_row";
        Image* row = b.Picture(content, "Row" + std::to_string(i), art, 540, 100, Color::Hex(0x2e2484));
        row->type = engine::ImageType::Sliced;
        row->border = {30, 30, 30, 30};
        row->raycastTarget = true;  // rows take the drag that scrolls the list
        // Alternate the plain rows' shade so the eye can follow a line.
        if (i >= 3 && i != self) row->color = (i % 2) ? Color(0.72f, 0.75f, 0.92f, 1) : Color::White();
        if (!row->sprite) row->color = (i % 2) ? Color::Hex(0x2a2078) : Color::Hex(0x3a2e9a);
        Builder::TopLeft(&row->gameObject(), 0, static_cast<float>(i) * (kRowH + kGap), 540, kRowH);

        Text* rank = b.Label(&row->gameObject(), "Rank", std::to_string(i + 1), 32);
        Builder::TopLeft(&rank->gameObject(), 10, 6, 80, 70);
        Image* icon = b.Picture(&row->gameObject(), "Icon", icons[i % 6], 56, 56, Color::Hex(0xff6a8a));
        Builder::TopLeft(&icon->gameObject(), 96, 12, 56, 56);
        std::string who = i == self ? "You" : std::string(names[i % 10]) + " " + std::to_string(i / 10 + 1);
        Text* name = b.Label(&row->gameObject(), "Name", who, 30, engine::TextAlign::Left);
        Builder::TopLeft(&name->gameObject(), 170, 6, 220, 70);
        Text* score = b.Label(&row->gameObject(), "Score", std::to_string(98760 - i * 1637), 30,
                              engine::TextAlign::Right);
        Builder::TopLeft(&score->gameObject(), 380, 6, 140, 70);
        score->color = i == self ? Color::White() : kGold;
        if (i == self) name->color = Color::White();
    }
}

// The dialog pops in, and its close button plays "Close"; in the gallery it comes back shortly after.
void AddOpenClose(GameObject* dialog, engine::Button* closeBtn) {
    using engine::ClipBuilder;
    using engine::Interp;
    auto open = ClipBuilder("Open")
                    .Alpha().Key(0, 0.0f).Key(0.2f, 1.0f, Interp::Smooth)
                    .Scale("Panel").Key(0, 0.8f).Key(0.22f, 1.04f, Interp::Smooth).Key(0.32f, 1.0f, Interp::Smooth)
                    .Build();
    auto close = ClipBuilder("Close")
                     .Scale("Panel").Key(0, 1.0f).Key(0.22f, 0.85f, Interp::Smooth)
                     .Alpha().Key(0, 1.0f).Key(0.22f, 0.0f, Interp::Smooth)
                     .Event(0.22f, "Hide")
                     .Build();
    auto* anim = dialog->AddComponent<engine::Animator>();
    anim->unscaledTime = true;
    anim->AddState("Open", open).AddState("Close", close);
    engine::Handle<engine::Animator> h(anim);
    anim->SetEventHandler("Hide", [h] {
        // A showcase has nothing behind the dialog: bring it back after a breath.
        if (auto* a = h.Get()) a->StartRoutine([](engine::Handle<engine::Animator> ah) -> engine::Routine {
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
    auto* fx = layer->world().CreateObject("PlayBurst", layer);
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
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
        engine::Vec3 at = cam->ScreenToWorldPoint({r.x + r.w / 2, r.y + r.h / 2, 0});
        p->transform().SetPosition(at);
        p->Emit(28);
    });
}

void BuildDialog(Builder& b, GameObject* layer) {
    auto* dialog = b.Node(layer, "RankingDialog");
    dialog->GetComponent<RectTransform>()->Stretch();
    dialog->AddComponent<engine::CanvasGroup>();
    auto* veil = b.Node(dialog, "Backdrop");
    veil->AddComponent<engine::Backdrop>();

    Image* panel = b.Picture(dialog, "Panel", "dialog_panel", 620, 760, Color::Hex(0x2a2078));
    panel->raycastTarget = true;
    panel->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -10}, {620, 760});
    GameObject* p = &panel->gameObject();

    Text* title = b.Label(p, "Title", "Rankings", 46);
    Builder::TopLeft(&title->gameObject(), 80, 30, 460, 80);
    title->outlineWidth = 3;
    title->outlineColor = Color::Hex(0x4a1a8a);

    Image* close = b.Picture(p, "CloseBtn", "btn_round_orange", 84, 84, Color::Hex(0xf06a14));
    close->raycastTarget = true;
    Builder::TopLeft(&close->gameObject(), 533, 2, 84, 84);
    auto* closeBtn = close->gameObject().AddComponent<engine::Button>();
    Image* x = b.Picture(&close->gameObject(), "Icon", "icon_close", 44, 44, Color::White());
    x->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 3}, {44, 44});

    auto* well = b.Node(p, "Content");
    Builder::TopLeft(well, 40, 150, 540, 560);

    // Tabs: a toggle group of three.
    auto* group = well->AddComponent<engine::ToggleGroup>();
    const char* tabs[] = {"Normal", "Arcade", "Friends"};
    for (int i = 0; i < 3; ++i) {
        Image* off = b.Picture(well, std::string("Tab") + tabs[i], "tab_off", 170, 62, Color::Hex(0x2a2078));
        off->raycastTarget = true;
        Builder::TopLeft(&off->gameObject(), static_cast<float>(i) * 185.0f, 6, 170, 62);
        Image* on = b.Picture(&off->gameObject(), "On", "tab_on", 170, 62, Color::Hex(0xc04cf0));
        on->gameObject().GetComponent<RectTransform>()->Stretch();
        Text* label = b.Label(&off->gameObject(), "Label", tabs[i], 27);
        label->gameObject().GetComponent<RectTransform>()->Stretch(0, 6, 0, 0);
        auto* t = off->gameObject().AddComponent<engine::Toggle>();
        t->graphic = on;
        t->pressedScale = 1;
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
    }

    BuildList(b, well);

    auto* play = b.PillButton(well, "PlayBtn", "btn_pill_green", Color::Hex(0x20a03a), "Play", 0, 476, 170, 62);
    AddBurst(play, layer);
    AddOpenClose(dialog, closeBtn);
    b.PillButton(well, "ShareBtn", "btn_pill_blue", Color::Hex(0x2a6ae0), "Share", 185, 476, 170, 62);
    auto* locked = b.PillButton(well, "InviteBtn", "btn_pill_grey", Color::Hex(0x6a6a80), "Invite", 370, 476, 170, 62);
    locked->interactable = false;
    locked->disabledColor = Color(0.85f, 0.85f, 0.9f, 0.75f);  // the grey art already says "off"
}

}  // namespace

void BuildGalleryScene(engine::World& world) {
    engine::EventSystem::Install(world);
    auto* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->backgroundColor = kNight;

    Builder b(world);
    auto* screen = world.CreateObject("Screen");
    screen->AddComponent<engine::Canvas>()->sortingOrder = 0;
    BuildBackground(b, screen, engine::Canvas::SizeFor(world.screenWidth, world.screenHeight));

    auto* dialogs = world.CreateObject("Dialogs");
    dialogs->AddComponent<engine::Canvas>()->sortingOrder = 10;
    BuildDialog(b, dialogs);
}

}  // namespace marblix
