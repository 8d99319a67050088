#include "content/templates/play_hud_template.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "board/base_grid.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "board/undo_refusal.hpp"
#include "board/rules/board_types.hpp"
#include "content/templates/dialog_frame.hpp"
#include "content/templates/hint_banner_template.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "platform/store/preference_store.hpp"
#include "presentation/raise_sound.hpp"
#include "ui/open_shop.hpp"
#include "items/bomb_shop_item.hpp"
#include "items/hammer_shop_item.hpp"
#include "items/item_keyboard.hpp"
#include "items/tnt_shop_item.hpp"
#include "items/undo_shop_item.hpp"
#include "presentation/fx_motion.hpp"
#include "presentation/gui_manager_main.hpp"
#include "presentation/infinite_scoll_view.hpp"
#include "presentation/score_board.hpp"
#include "presentation/setting_board.hpp"
#include "board/countdown_label.hpp"
#include "board/tutorial_caption.hpp"
#include "board/undo_button_look.hpp"
#include "ui/count_text.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Layout in design pixels, centres measured from the parent's top-left corner (y down).
constexpr Vec2 kTopBarSize{720, 150};
constexpr Vec2 kBottomBarSize{720, 190};
constexpr float kRowY = 82;

constexpr Vec2 kScoreWindowCentre{137, kRowY};
constexpr float kScoreScale = 0.8f;  // of the 300 x 90 window art
constexpr int kScoreDigits = 6;

constexpr Vec2 kTrayCentre{349, kRowY};
constexpr float kTrayScale = 0.8f;  // of the 200 x 76 tray art
constexpr float kTrayBall = 41;     // the sphere fills a socket

constexpr Vec2 kCoinPillCentre{529, kRowY};
constexpr float kPillScale = 0.8f;  // of the 220 x 64 plate art

constexpr Vec2 kSettingBtnCentre{666, kRowY - 4};
constexpr float kSettingBtnSize = 75;  // multiples of 15 keep the glyph on whole pixels

constexpr Vec2 kBoardToggleCentre{666, 170};  // tucked under the settings button
constexpr float kBoardToggleSize = 60;
constexpr Vec2 kBoardBgSize{104, 223};  // 140 x 300 art

constexpr Vec2 kTimerBarCentre{322, 196};

constexpr std::array<float, 4> kItemSlotX{108, 276, 444, 612};
constexpr float kItemSlotY = 100;
constexpr float kItemSlotSize = 128;

// The lifted item picture: above the HUD, below the dialogs.
constexpr int kCursorSortingOrder = 50;

const Color kCaption = Color::Hex(0xB9B2FF);
const Color kDigit = Color::Hex(0xFFF6DF);
const Color kGold = Color::Hex(0xFFE27A);
const Color kInk = Color(0.05f, 0.02f, 0.2f, 0.8f);

GameObject* Node(GameObject* parent, const std::string& name) {
    GameObject* o = parent->world().CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>();
    return o;
}

engine::RectTransform* Rect(GameObject* o) { return o->GetComponent<engine::RectTransform>(); }

// Centre from the parent's top-left corner, y down.
void PlaceTL(GameObject* o, Vec2 centre, Vec2 size) { Rect(o)->Place({0, 1}, {centre.x, -centre.y}, size); }

engine::Image* Picture(GameObject* o, const std::string& art, Vec2 size, bool raycast = false) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = UiSprite(art, size);
    image->raycastTarget = raycast;
    return image;
}

GameObject* PictureNode(GameObject* parent, const std::string& name, const std::string& art, Vec2 centre, Vec2 size) {
    GameObject* o = Node(parent, name);
    PlaceTL(o, centre, size);
    Picture(o, art, size);
    return o;
}

engine::Text* Label(GameObject* o, const std::string& text, float fontSize, Color color, float outline = 2) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->wrap = false;
    t->outlineWidth = outline;
    t->outlineColor = kInk;
    t->shadowOffset = {0, -2};
    return t;
}

engine::Text* LabelNode(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
                        float fontSize, Color color) {
    GameObject* o = Node(parent, name);
    PlaceTL(o, centre, size);
    return Label(o, text, fontSize, color);
}

void SetGroupAlpha(GameObject& o, engine::Vec3 v) {
    if (auto* g = o.GetComponent<engine::CanvasGroup>()) {
        g->alpha = std::clamp(v.x, 0.0f, 1.0f);
        // A folded board takes no taps.
        g->interactable = g->blocksRaycasts = g->alpha > 0.5f;
    }
}

// ----- score wheels --------------------------------------------------------------------------

// One wheel in the window's slot: a one-panel window, the content and grid hanging from its top,
// ten panels one HEIGHT apart with digit 0 at the top.
InfiniteScollView* BuildWheel(GameObject* window, int place, Vec2 slotCentre, Vec2 slotSize) {
    constexpr float H = InfiniteScollView::HEIGHT;
    const float scale = slotSize.y / H;
    const float width = slotSize.x / scale;
    GameObject* wheelObj = Node(window, "ScoreDigit" + std::to_string(place));
    PlaceTL(wheelObj, slotCentre, {width, H});
    wheelObj->transform().localScale = {scale, scale, 1};
    wheelObj->AddComponent<engine::RectMask>();

    GameObject* content = Node(wheelObj, "Content");
    Rect(content)->Place({0.5f, 1}, {0, 0}, {width, 10 * H}, {0.5f, 1});
    GameObject* grid = Node(content, "Grid");
    Rect(grid)->Place({0.5f, 1}, {0, 0}, {width, 10 * H}, {0.5f, 1});

    auto* wheel = wheelObj->AddComponent<InfiniteScollView>();
    wheel->contentPanel.Reset(Rect(content));
    wheel->gridPanel.Reset(Rect(grid));
    for (int d = 0; d < 10; ++d) {
        GameObject* panel = Node(grid, std::to_string(d));
        Rect(panel)->Place({0.5f, 1}, {0, -H * static_cast<float>(d)}, {width, H}, {0.5f, 1});
        GameObject* digit = Node(panel, "Digit");
        Rect(digit)->Stretch(0, 2, 0, 0);
        Label(digit, std::to_string(d), 66, kDigit, 2.5f);
        wheel->items.emplace_back(Rect(panel));
    }
    wheel->itemPanels = wheel->items;
    return wheel;
}

ScoreBoard* BuildScoreBoard(GameObject* bar) {
    const float k = kScoreScale;
    const Vec2 size{300 * k, 90 * k};
    LabelNode(bar, "ScoreCaption", "SCORE", {kScoreWindowCentre.x, 26}, {200, 26}, 19, kCaption);
    GameObject* window = PictureNode(bar, "ScoreBoard", "score_window", kScoreWindowCentre, size);
    auto* board = window->AddComponent<ScoreBoard>();
    InfiniteScollView* lower = nullptr;
    for (int place = 0; place < kScoreDigits; ++place) {
        const int slot = kScoreDigits - 1 - place;  // the ones digit is the rightmost slot
        const Vec2 centre{(32.5f + 47.0f * static_cast<float>(slot)) * k, 44 * k};
        InfiniteScollView* wheel = BuildWheel(window, place, centre, {47 * k, 70 * k});
        if (lower)
            lower->biggerView.Reset(wheel);
        else
            board->scoreView.Reset(wheel);
        lower = wheel;
    }
    PictureNode(window, "Glass", "score_window_glass", {size.x / 2, size.y / 2}, size);
    return board;
}

// ----- next colours, coins, settings ----------------------------------------------------------

void BuildNextColors(GameObject* bar, GUIManager_Main& hud) {
    const float k = kTrayScale;
    LabelNode(bar, "NextCaption", "NEXT", {kTrayCentre.x, 26}, {160, 26}, 19, kCaption);
    GameObject* tray = PictureNode(bar, "NextColors", "next_tray", kTrayCentre, {200 * k, 61});
    const Vec2 ballSize{kTrayBall, kTrayBall};
    for (int i = 0; i < 3; ++i) {
        // The sphere's centre sits 2 px above the art's middle (its shadow is below).
        const Vec2 socket{(40 + 60 * static_cast<float>(i)) * k, 36 * k + 1};
        GameObject* slot = Node(tray, "Next" + std::to_string(i));
        PlaceTL(slot, socket, ballSize);
        auto* image = slot->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->SetEnabled(false);  // empty until the board announces its colours
        hud.nextColors.emplace_back(image);
        const float mark = 17;  // the symbol art's share of the ball art
        GameObject* symbol = Node(slot, "Symbol");
        PlaceTL(symbol, {kTrayBall / 2, 36 * kTrayBall / 76}, {mark, mark});
        symbol->AddComponent<engine::Image>()->raycastTarget = false;
        symbol->SetActive(false);
    }
    static constexpr std::array<const char*, kColorCount> kNames{"green", "blue", "red", "purple", "yellow", "orange"};
    for (const char* name : kNames) {
        hud.colors.push_back(UiSprite(std::string("ball_") + name, ballSize));
        hud.symbolSprites.push_back(UiSprite(std::string("symbol_") + name, {17, 17}));
    }
}

void BuildCoinBoard(GameObject* bar, GUIManager_Main& hud) {
    const float k = kPillScale;
    GameObject* pill = PictureNode(bar, "CoinBoard", "counter_pill", kCoinPillCentre, {220 * k, 51});
    GameObject* hole = PictureNode(pill, "CoinHole", "coin_icon", {32 * k, 30 * k}, {38, 38});
    hud.coinHole.Reset(Rect(hole));
    // Between the coin and the +, shrinking rather than running into either for a large balance.
    engine::Text* balance = LabelNode(pill, "Value", "0", {90, 31 * k}, {86, 44}, 32, kGold);
    balance->bestFit = true;
    hud.coinBoard.Reset(balance);
    // More coins' worth of items: the shop, except during the guided first game.
    engine::Button* plus = AddRoundIconButton(pill, "PlusBtn", "icon_plus", PillColor::Green, {196 * k, 30 * k}, 42);
    plus->onClick.AddListener([] {
        if (GameManager::instance()->tutorialAvailable && engine::PreferenceStore::Shared().GetInt("TUTORIAL", 1) != 0)
            return;
        RaiseSound(SoundCue::ButtonPressed);
        OpenShop();
    });
}

engine::Button* RoundButton(GameObject* parent, const std::string& name, const std::string& glyph, Vec2 centre,
                            float size) {
    engine::Button* b = AddRoundIconButton(parent, name, glyph, PillColor::Blue, centre, size);
    return b;
}

// The music and sound switches; each shows its "OffIcon" slash while that channel is muted.
void BuildSettingBoard(GameObject* hud) {
    GameObject* root = Node(hud, "SettingBoard");
    // Laid out in the top bar's frame, so it lines up with the bar on any canvas width.
    Rect(root)->Place({0.5f, 1}, {0, 0}, {kTopBarSize.x, 460}, {0.5f, 1});
    auto* settings = root->AddComponent<SettingBoard>();
    engine::Handle<SettingBoard> self(settings);

    GameObject* bg = Node(root, "BG");
    // Folds up into its top edge, under the toggle.
    const Vec2 bgTop{kBoardToggleCentre.x, kBoardToggleCentre.y + 4};
    Rect(bg)->Place({0, 1}, {bgTop.x, -bgTop.y}, kBoardBgSize, {0.5f, 1});
    Picture(bg, "settings_board", kBoardBgSize);  // only its buttons take taps
    bg->AddComponent<engine::CanvasGroup>();
    const float k = kBoardBgSize.x / 140;
    const float btn = 75;
    engine::Button* music = RoundButton(bg, "MusicBtn", "icon_music", {70 * k, 100 * k}, btn);
    engine::Button* sound = RoundButton(bg, "SoundBtn", "icon_sound_on", {70 * k, 215 * k}, btn);
    for (engine::Button* b : {music, sound}) {
        // Over the glyph, which sits at the face's centre (60, 56 of the 120 art).
        GameObject* off = PictureNode(&b->gameObject(), "OffIcon", "icon_slash", {37.5f, 35}, {40, 40});
        off->SetActive(false);
    }
    music->onClick.AddListener([self] {
        if (SettingBoard* s = self.Get()) s->OnMusicBtnClick();
    });
    sound->onClick.AddListener([self] {
        if (SettingBoard* s = self.Get()) s->OnSoundBtnClick();
    });

    auto* animator = bg->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    const engine::Vec3 folded{1, 0.15f, 1};
    animator->AddState("Hidden", engine::ClipBuilder("Hidden")
                                     .Scale()
                                     .Key(0, folded)
                                     .Custom("", SetGroupAlpha)
                                     .Key(0, 0.0f)
                                     .Build());
    animator->AddState("Show", engine::ClipBuilder("Show")
                                   .Scale()
                                   .Key(0, folded)
                                   .Key(0.18f, {1, 1.06f, 1}, engine::Interp::Smooth)
                                   .Key(0.26f, {1, 1, 1}, engine::Interp::Smooth)
                                   .Custom("", SetGroupAlpha)
                                   .Key(0, 0.0f)
                                   .Key(0.12f, 1.0f)
                                   .Build());
    animator->AddState("Hide", engine::ClipBuilder("Hide")
                                   .Scale()
                                   .Key(0, {1, 1, 1})
                                   .Key(0.16f, folded, engine::Interp::Smooth)
                                   .Custom("", SetGroupAlpha)
                                   .Key(0, 1.0f)
                                   .Key(0.16f, 0.0f)
                                   .Build());
    animator->AddTransition(SettingBoard::SHOWED_PARAMETER, true, "Show");
    animator->AddTransition(SettingBoard::SHOWED_PARAMETER, false, "Hide");

    // Drawn after the board so it stays on top of it.
    engine::Button* toggle = RoundButton(root, "ToggleBtn", "icon_sound_on", kBoardToggleCentre, kBoardToggleSize);
    toggle->onClick.AddListener([self] {
        if (SettingBoard* s = self.Get()) s->OnSettingBtnClick();
    });
    settings->toggle.Reset(&toggle->gameObject());
    if (GameObject* icon = toggle->gameObject().Find("Icon")) {
        settings->toggleIcon.Reset(icon->GetComponent<engine::Image>());
        const float glyph = 64 * kBoardToggleSize / 120;  // as the round button draws its glyph
        settings->soundOnIcon = UiSprite("icon_sound_on", {glyph, glyph});
        settings->soundOffIcon = UiSprite("icon_sound_off", {glyph, glyph});
    }
}

void BuildTopBar(GameObject* hud, GUIManager_Main& gui) {
    GameObject* bar = Node(hud, "TopBar");
    Rect(bar)->Place({0.5f, 1}, {0, 0}, kTopBarSize, {0.5f, 1});
    Picture(bar, "top_bar", kTopBarSize, true);  // takes taps, so none reach the board beneath

    gui.SB.Reset(BuildScoreBoard(bar));
    BuildNextColors(bar, gui);
    BuildCoinBoard(bar, gui);

    engine::Handle<GUIManager_Main> self(&gui);
    engine::Button* settings = RoundButton(bar, "SettingBtn", "icon_settings", kSettingBtnCentre, kSettingBtnSize);
    settings->onClick.AddListener([self] {
        if (GUIManager_Main* g = self.Get()) g->OnSettingBtnClick();
    });
}

// The guided game's instruction, between the top bar (or the countdown) and the board.
void BuildTutorialCaption(GameObject* hud, bool arcade) {
    GameObject* holder = Node(hud, "TutorialCaption");
    Rect(holder)->Place({0.5f, 1}, {0, 0}, {kTopBarSize.x, 10}, {0.5f, 1});
    engine::Text* line = LabelNode(holder, "Line", "", {kTopBarSize.x / 2, arcade ? 238.0f : 212.0f}, {560, 36}, 27,
                                   kDigit);
    line->bestFit = true;  // one line at every width
    line->gameObject().SetActive(false);
    holder->AddComponent<TutorialCaption>()->label.Reset(line);
}

void BuildTimerBar(GameObject* hud) {
    GameObject* bar = Node(hud, kTimerBarName);
    Rect(bar)->Place({0.5f, 1}, {kTimerBarCentre.x - kTopBarSize.x / 2, -kTimerBarCentre.y}, {580, 44});
    Picture(bar, "countdown_bar_bg", {580, 44});
    GameObject* fill = PictureNode(bar, "TimerFG", "countdown_bar_fill", {290, 21}, {564, 26});
    auto* image = fill->GetComponent<engine::Image>();
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = 1;
    // The seconds left, at the bar's right end where the fill runs out last.
    engine::Text* seconds = LabelNode(bar, "Seconds", "", {580 - 44, 22}, {80, 40}, 28, kDigit);
    auto* countdown = bar->AddComponent<CountdownLabel>();
    countdown->seconds.Reset(seconds);
    countdown->fill.Reset(image);
}

// ----- item bar --------------------------------------------------------------------------------

struct ItemLook {
    const char* name;
    const char* icon;
    PowerItemID id;
};
constexpr std::array<ItemLook, 4> kItems{{{"UndoBtn", "item_undo", PowerItemID::Undo},
                                          {"HammerBtn", "item_hammer", PowerItemID::Hammer},
                                          {"BombBtn", "item_bomb", PowerItemID::Bomb},
                                          {"TNTBtn", "item_tnt", PowerItemID::TNT}}};

// The item's picture on its button, which a press lifts and a drag carries over the board. Its own
// canvas draws it above the whole bar; "Hightlighted" is the halo while it is lifted.
GameObject* BuildItemCursor(GameObject* button, const char* icon) {
    GameObject* cursor = Node(button, "Icon");
    // Anchored where the picture rests, so (0, 0) is home on its button.
    Rect(cursor)->Place({64.0f / kItemSlotSize, 1 - 58.0f / kItemSlotSize}, {0, 0}, {88, 88});
    Picture(cursor, icon, {88, 88});
    auto* canvas = cursor->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCursorSortingOrder;
    GameObject* halo = PictureNode(cursor, "Hightlighted", "fx_ring", {44, 44}, {132, 132});
    halo->GetComponent<engine::Image>()->color = Color(1, 0.92f, 0.6f, 0.85f);
    halo->AddComponent<FxMotion>()->spin = 90;
    halo->SetActive(false);
    return cursor;
}

void BuildBottomBar(GameObject* hud, GUIManager_Main& gui) {
    GameObject* bar = Node(hud, "BottomBar");
    // Hangs from its top edge; the HUD puts that edge above the banner's room.
    Rect(bar)->Place({0.5f, 0}, {0, 250}, kBottomBarSize, {0.5f, 1});
    Picture(bar, "bottom_bar", kBottomBarSize, true);
    gui.bottomTransform.Reset(Rect(bar));

    auto* keys = bar->AddComponent<ItemKeyboard>();
    const Vec2 slot{kItemSlotSize, kItemSlotSize};
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const ItemLook& look = kItems[i];
        GameObject* button = PictureNode(bar, look.name, "item_slot", {kItemSlotX[i], kItemSlotY}, slot);
        button->GetComponent<engine::Image>()->raycastTarget = true;
        GameObject* pressed = PictureNode(button, "Hightlighted", "item_slot_highlight", {64, 64}, slot);
        pressed->SetActive(false);
        GameObject* icon = BuildItemCursor(button, look.icon);

        GameObject* count = Node(button, "Count");
        PlaceTL(count, {110, 20}, {44, 44});
        Picture(count, "badge_count", {44, 44});
        engine::Text* countLabel = Label(count, "0", 25, Color::White(), 1.5f);

        GameObject* price = PictureNode(button, "Price", "price_tag", {64, 120}, {112, 41});
        PictureNode(price, "Coin", "coin_icon", {20, 20}, {26, 26});
        const int cost = GameConfig::ITEM_PRICES[static_cast<std::size_t>(look.id)];
        LabelNode(price, "Value", CountText(cost), {66, 20}, {72, 34}, 24, kGold)->bestFit = true;
        price->SetActive(false);

        BaseShopItem* item = nullptr;
        switch (look.id) {
        case PowerItemID::Undo:
            gui.undoCount.Reset(countLabel);
            item = button->AddComponent<UndoShopItem>();
            button->AddComponent<UndoButtonLook>();
            break;
        case PowerItemID::Hammer:
            gui.hammerCount.Reset(countLabel);
            item = button->AddComponent<HammerShopItem>();
            break;
        case PowerItemID::Bomb:
            gui.bombCount.Reset(countLabel);
            item = button->AddComponent<BombShopItem>();
            break;
        case PowerItemID::TNT:
            gui.coloredBombCount.Reset(countLabel);
            item = button->AddComponent<TNTShopItem>();
            break;
        default: break;
        }
        if (auto* dragged = dynamic_cast<DragableShopItem*>(item))
            dragged->cursor.Reset(icon->GetComponent<engine::Image>());
        keys->items[i].Reset(item);
    }
}

}  // namespace

GUIManager_Main* BuildPlayHud(engine::World& world, const PlayHudOptions& options) {
    engine::EventSystem::Install(world);
    GameObject* root = world.CreateObject("HUD");
    root->AddComponent<engine::Canvas>()->sortingOrder = 0;
    Rect(root)->Stretch();
    auto* gui = root->AddComponent<GUIManager_Main>();
    if (options.grid) gui->gridTransform.Reset(options.grid);

    BuildTopBar(root, *gui);
    if (options.arcade) BuildTimerBar(root);
    BuildBottomBar(root, *gui);
    if (engine::RectTransform* bar = gui->bottomTransform.Get()) BuildHintBanner(&bar->gameObject());
    BuildTutorialCaption(root, options.arcade);
    BuildSettingBoard(root);
    return gui;
}

}  // namespace marblix
