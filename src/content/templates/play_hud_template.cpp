#include "content/templates/play_hud_template.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "board/base_grid.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "board/undo_refusal.hpp"
#include "rules/board_types.hpp"
#include "content/kit/buttons.hpp"
#include "content/kit/label.hpp"
#include "content/kit/on_click.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "content/templates/hint_banner_template.hpp"
#include "content/templates/power_item_table.hpp"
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
#include "presentation/mute_switches.hpp"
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

// The HUD's labels: drawn at their size (no shrinking), with the dark ink outline and a short shadow.
LabelLook HudLook(float fontSize, Color color, float outline = 2) {
    return {.fontSize = fontSize,
            .color = color,
            .bestFit = false,
            .outlineWidth = outline,
            .outlineColor = kInk,
            .shadowOffset = {0, -2}};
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
    GameObject* wheelObj = UiNode(window, "ScoreDigit" + std::to_string(place));
    PlaceAt(wheelObj, slotCentre, {width, H});
    wheelObj->transform().localScale = {scale, scale, 1};
    wheelObj->AddComponent<engine::RectMask>();

    GameObject* content = UiNode(wheelObj, "Content");
    RectOf(content)->Place({0.5f, 1}, {0, 0}, {width, 10 * H}, {0.5f, 1});
    GameObject* grid = UiNode(content, "Grid");
    RectOf(grid)->Place({0.5f, 1}, {0, 0}, {width, 10 * H}, {0.5f, 1});

    auto* wheel = wheelObj->AddComponent<InfiniteScollView>();
    wheel->contentPanel.Reset(RectOf(content));
    wheel->gridPanel.Reset(RectOf(grid));
    for (int d = 0; d < 10; ++d) {
        GameObject* panel = UiNode(grid, std::to_string(d));
        RectOf(panel)->Place({0.5f, 1}, {0, -H * static_cast<float>(d)}, {width, H}, {0.5f, 1});
        GameObject* digit = UiNode(panel, "Digit");
        RectOf(digit)->Stretch(0, 2, 0, 0);
        ShowLabel(digit, std::to_string(d), HudLook(66, kDigit, 2.5f));
        wheel->items.emplace_back(RectOf(panel));
    }
    wheel->itemPanels = wheel->items;
    return wheel;
}

ScoreBoard* BuildScoreBoard(GameObject* bar) {
    const float k = kScoreScale;
    const Vec2 size{300 * k, 90 * k};
    AddLabel(bar, "ScoreCaption", "SCORE", {kScoreWindowCentre.x, 26}, {200, 26}, HudLook(19, kCaption));
    GameObject* window = &AddPicture(bar, "ScoreBoard", "score_window", kScoreWindowCentre, size)->gameObject();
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
    AddPicture(window, "Glass", "score_window_glass", {size.x / 2, size.y / 2}, size);
    return board;
}

// ----- next colours, coins, settings ----------------------------------------------------------

void BuildNextColors(GameObject* bar, GUIManager_Main& hud) {
    const float k = kTrayScale;
    AddLabel(bar, "NextCaption", "NEXT", {kTrayCentre.x, 26}, {160, 26}, HudLook(19, kCaption));
    GameObject* tray = &AddPicture(bar, "NextColors", "next_tray", kTrayCentre, {200 * k, 61})->gameObject();
    const Vec2 ballSize{kTrayBall, kTrayBall};
    for (int i = 0; i < 3; ++i) {
        // The sphere's centre sits 2 px above the art's middle (its shadow is below).
        const Vec2 socket{(40 + 60 * static_cast<float>(i)) * k, 36 * k + 1};
        GameObject* slot = UiNode(tray, "Next" + std::to_string(i));
        PlaceAt(slot, socket, ballSize);
        auto* image = slot->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->SetEnabled(false);  // empty until the board announces its colours
        hud.nextColors.emplace_back(image);
        const float mark = 17;  // the symbol art's share of the ball art
        GameObject* symbol = UiNode(slot, "Symbol");
        PlaceAt(symbol, {kTrayBall / 2, 36 * kTrayBall / 76}, {mark, mark});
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
    GameObject* pill = &AddPicture(bar, "CoinBoard", "counter_pill", kCoinPillCentre, {220 * k, 51})->gameObject();
    GameObject* hole = &AddPicture(pill, "CoinHole", "coin_icon", {32 * k, 30 * k}, {38, 38})->gameObject();
    hud.coinHole.Reset(RectOf(hole));
    // Between the coin and the +, shrinking rather than running into either for a large balance.
    engine::Text* balance = AddLabel(pill, "Value", "0", {90, 31 * k}, {86, 44}, HudLook(32, kGold));
    balance->bestFit = true;
    hud.coinBoard.Reset(balance);
    // More coins' worth of items: the shop, except during the guided first game.
    engine::Button* plus = AddRoundIconButton(pill, "PlusBtn", "icon_plus", PillColor::Green, {196 * k, 30 * k}, 42);
    plus->onClick.AddListener([self = engine::Handle<GUIManager_Main>(&hud)] {
        const GameManager* game = self ? self->services.game.Get() : nullptr;
        if (game && game->TutorialPending()) return;
        RaiseSound(SoundCue::ButtonPressed);
        OpenShop(self->services);
    });
}

// The music and sound switches; each shows its "OffIcon" slash while that channel is muted.
void BuildSettingBoard(GameObject* hud, const GameServices& services) {
    GameObject* root = UiNode(hud, "SettingBoard");
    // Laid out in the top bar's frame, so it lines up with the bar on any canvas width.
    RectOf(root)->Place({0.5f, 1}, {0, 0}, {kTopBarSize.x, 460}, {0.5f, 1});
    auto* settings = root->AddComponent<SettingBoard>();
    settings->audio = services.audio;

    GameObject* bg = UiNode(root, "BG");
    // Folds up into its top edge, under the toggle.
    const Vec2 bgTop{kBoardToggleCentre.x, kBoardToggleCentre.y + 4};
    RectOf(bg)->Place({0, 1}, {bgTop.x, -bgTop.y}, kBoardBgSize, {0.5f, 1});
    ShowPicture(bg, "settings_board", kBoardBgSize);  // only its buttons take taps
    bg->AddComponent<engine::CanvasGroup>();
    const float k = kBoardBgSize.x / 140;
    const float btn = 75;
    engine::Button* music = AddRoundIconButton(bg, "MusicBtn", "icon_music", PillColor::Blue, {70 * k, 100 * k}, btn);
    engine::Button* sound =
        AddRoundIconButton(bg, "SoundBtn", "icon_sound_on", PillColor::Blue, {70 * k, 215 * k}, btn);
    for (engine::Button* b : {music, sound}) {
        // Over the glyph, which sits at the face's centre (60, 56 of the 120 art).
        GameObject* off = &AddPicture(&b->gameObject(), "OffIcon", "icon_slash", {37.5f, 35}, {40, 40})->gameObject();
        off->SetActive(false);
    }
    auto* switches = root->AddComponent<MuteSwitches>();
    switches->audio = services.audio;
    switches->musicPath = SettingBoard::MUSIC_BTN_PATH;
    switches->soundPath = SettingBoard::SOUND_BTN_PATH;
    OnClick(music, switches, &MuteSwitches::ToggleMusic);
    OnClick(sound, switches, &MuteSwitches::ToggleSound);

    auto* animator = bg->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    const engine::Vec3 folded{1, 0.15f, 1};
    animator->AddState(
        "Hidden", engine::ClipBuilder("Hidden").Scale().Key(0, folded).Custom("", SetGroupAlpha).Key(0, 0.0f).Build());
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
    engine::Button* toggle =
        AddRoundIconButton(root, "ToggleBtn", "icon_sound_on", PillColor::Blue, kBoardToggleCentre, kBoardToggleSize);
    OnClick(toggle, settings, &SettingBoard::OnSettingBtnClick);
    settings->toggle.Reset(&toggle->gameObject());
    if (GameObject* icon = toggle->gameObject().Find("Icon")) {
        settings->toggleIcon.Reset(icon->GetComponent<engine::Image>());
        const float glyph = 64 * kBoardToggleSize / 120;  // as the round button draws its glyph
        settings->soundOnIcon = UiSprite("icon_sound_on", {glyph, glyph});
        settings->soundOffIcon = UiSprite("icon_sound_off", {glyph, glyph});
    }
}

void BuildTopBar(GameObject* hud, GUIManager_Main& gui) {
    GameObject* bar = UiNode(hud, "TopBar");
    RectOf(bar)->Place({0.5f, 1}, {0, 0}, kTopBarSize, {0.5f, 1});
    ShowPicture(bar, "top_bar", kTopBarSize, true);  // takes taps, so none reach the board beneath

    gui.SB.Reset(BuildScoreBoard(bar));
    BuildNextColors(bar, gui);
    BuildCoinBoard(bar, gui);

    engine::Button* settings =
        AddRoundIconButton(bar, "SettingBtn", "icon_settings", PillColor::Blue, kSettingBtnCentre, kSettingBtnSize);
    OnClick(settings, &gui, &GUIManager_Main::OnSettingBtnClick);
}

// The guided game's instruction, between the top bar (or the countdown) and the board.
void BuildTutorialCaption(GameObject* hud, bool arcade, const GameServices& services) {
    GameObject* holder = UiNode(hud, "TutorialCaption");
    RectOf(holder)->Place({0.5f, 1}, {0, 0}, {kTopBarSize.x, 10}, {0.5f, 1});
    engine::Text* line =
        AddLabel(holder, "Line", "", {kTopBarSize.x / 2, arcade ? 238.0f : 212.0f}, {560, 36}, HudLook(27, kDigit));
    line->bestFit = true;  // one line at every width
    line->gameObject().SetActive(false);
    auto* caption = holder->AddComponent<TutorialCaption>();
    caption->label.Reset(line);
    caption->grids = services.grids;
}

void BuildTimerBar(GameObject* hud) {
    GameObject* bar = UiNode(hud, kTimerBarName);
    RectOf(bar)->Place({0.5f, 1}, {kTimerBarCentre.x - kTopBarSize.x / 2, -kTimerBarCentre.y}, {580, 44});
    ShowPicture(bar, "countdown_bar_bg", {580, 44});
    GameObject* fill = &AddPicture(bar, "TimerFG", "countdown_bar_fill", {290, 21}, {564, 26})->gameObject();
    auto* image = fill->GetComponent<engine::Image>();
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = 1;
    // The seconds left, at the bar's right end where the fill runs out last.
    engine::Text* seconds = AddLabel(bar, "Seconds", "", {580 - 44, 22}, {80, 40}, HudLook(28, kDigit));
    auto* countdown = bar->AddComponent<CountdownLabel>();
    countdown->seconds.Reset(seconds);
    countdown->fill.Reset(image);
}

// ----- item bar --------------------------------------------------------------------------------

// The item's picture on its button, which a press lifts and a drag carries over the board. Its own
// canvas draws it above the whole bar; "Hightlighted" is the halo while it is lifted.
GameObject* BuildItemCursor(GameObject* button, const char* icon) {
    GameObject* cursor = UiNode(button, "Icon");
    // Anchored where the picture rests, so (0, 0) is home on its button.
    RectOf(cursor)->Place({64.0f / kItemSlotSize, 1 - 58.0f / kItemSlotSize}, {0, 0}, {88, 88});
    ShowPicture(cursor, icon, {88, 88});
    auto* canvas = cursor->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCursorSortingOrder;
    GameObject* halo = &AddPicture(cursor, "Hightlighted", "fx_ring", {44, 44}, {132, 132})->gameObject();
    halo->GetComponent<engine::Image>()->color = Color(1, 0.92f, 0.6f, 0.85f);
    halo->AddComponent<FxMotion>()->spin = 90;
    halo->SetActive(false);
    return cursor;
}

void BuildBottomBar(GameObject* hud, GUIManager_Main& gui) {
    GameObject* bar = UiNode(hud, "BottomBar");
    // Hangs from its top edge; the HUD puts that edge above the banner's room.
    RectOf(bar)->Place({0.5f, 0}, {0, 250}, kBottomBarSize, {0.5f, 1});
    ShowPicture(bar, "bottom_bar", kBottomBarSize, true);
    gui.bottomTransform.Reset(RectOf(bar));

    auto* keys = bar->AddComponent<ItemKeyboard>();
    const Vec2 slot{kItemSlotSize, kItemSlotSize};
    for (std::size_t i = 0; i < kPowerItems.size(); ++i) {
        const PowerItemRow& look = kPowerItems[i];
        GameObject* button =
            &AddPicture(bar, look.button, "item_slot", {kItemSlotX[i], kItemSlotY}, slot)->gameObject();
        button->GetComponent<engine::Image>()->raycastTarget = true;
        GameObject* pressed = &AddPicture(button, "Hightlighted", "item_slot_highlight", {64, 64}, slot)->gameObject();
        pressed->SetActive(false);
        GameObject* icon = BuildItemCursor(button, look.art);

        GameObject* count = UiNode(button, "Count");
        PlaceAt(count, {110, 20}, {44, 44});
        ShowPicture(count, "badge_count", {44, 44});
        engine::Text* countLabel = ShowLabel(count, "0", HudLook(25, Color::White(), 1.5f));

        GameObject* price = &AddPicture(button, "Price", "price_tag", {64, 120}, {112, 41})->gameObject();
        AddPicture(price, "Coin", "coin_icon", {20, 20}, {26, 26});
        const int cost = GameConfig::ITEM_PRICES[static_cast<std::size_t>(look.id)];
        AddLabel(price, "Value", CountText(cost), {66, 20}, {72, 34}, HudLook(24, kGold))->bestFit = true;
        price->SetActive(false);

        (gui.*look.hudCount).Reset(countLabel);
        BaseShopItem* item = look.addBehaviour(*button);
        item->services = gui.services;
        if (auto* undoLook = button->GetComponent<UndoButtonLook>()) undoLook->grids = gui.services.grids;
        item->hud.Reset(&gui);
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
    RectOf(root)->Stretch();
    auto* gui = root->AddComponent<GUIManager_Main>();
    gui->services = options.services;
    if (options.grid) gui->gridTransform.Reset(options.grid);

    BuildTopBar(root, *gui);
    if (options.arcade) BuildTimerBar(root);
    BuildBottomBar(root, *gui);
    if (engine::RectTransform* bar = gui->bottomTransform.Get()) BuildHintBanner(&bar->gameObject());
    BuildTutorialCaption(root, options.arcade, options.services);
    BuildSettingBoard(root, options.services);
    return gui;
}

}  // namespace marblix
