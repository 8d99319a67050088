/*
 * Builds the shell that dialogs and popups share and ties a view to it. BuildDialogFrame picks one
 * of two fixed layouts, creates the veil, panel, title, content well and optional close button
 * under one root, and gives the root an animator with two clips. The clips find their targets by
 * the names Backdrop and Panel, so these must match the objects built here. AttachView needs the
 * finished frame: it routes closing taps to the view's PlayClose and the closing clip's last event
 * to Hide.
 */
#include "content/templates/dialog_frame.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "ui/modal_view.hpp"

namespace marblix {

namespace {

using engine::Vec2;

// Centres count from the panel's top-left corner with y down: the large panel's content well,
// centred at (310, 430) and 540 x 560, spans x 40 to 580 and y 150 to 710.
struct PanelLayout {
    const char* art;
    Vec2 size, titleCentre, titleSize, contentCentre, contentSize, closeCentre;
};
constexpr PanelLayout kDialogPanel{"dialog_panel", {620, 760}, {310, 70}, {480, 80}, {310, 430}, {540, 560}, {575, 45}};
constexpr PanelLayout kPopupPanel{"popup_panel", {580, 440}, {290, 60}, {440, 70}, {290, 225}, {500, 200}, {538, 48}};

// Alpha of the canvas group on the track's object (the veil and the panel each carry one).
void SetGroupAlpha(engine::GameObject& o, engine::Vec3 v) {
    // Only x of the track value carries the alpha; an object without a group is passed over.
    if (auto* g = o.GetComponent<engine::CanvasGroup>()) g->alpha = std::clamp(v.x, 0.0f, 1.0f);
}

engine::ClipPtr OpenClip() {
    // Built on the first call and shared by every later frame. The panel is opaque at 0.12 s,
    // before its scale peaks at 1.05 at 0.18 s and settles at 1 as the finish event fires.
    static const engine::ClipPtr clip = engine::ClipBuilder(kOpenState)
                                            .Custom("Backdrop", SetGroupAlpha)
                                            .Key(0, 0.0f)
                                            .Key(0.18f, 1.0f)
                                            .Custom("Panel", SetGroupAlpha)
                                            .Key(0, 0.0f)
                                            .Key(0.12f, 1.0f)
                                            .Scale("Panel")
                                            .Key(0, 0.7f)
                                            .Key(0.18f, 1.05f, engine::Interp::Smooth)
                                            .Key(0.28f, 1.0f, engine::Interp::Smooth)
                                            .Event(0.28f, kOpenFinishEvent)
                                            .Build();
    return clip;
}

engine::ClipPtr CloseClip() {
    // The scale and both fades end at 0.2 s together with the hide event, so the view goes only
    // once it has faded out; a longer fade needs the event moved too.
    static const engine::ClipPtr clip = engine::ClipBuilder(kCloseState)
                                            .Scale("Panel")
                                            .Key(0, 1.0f)
                                            .Key(0.2f, 0.75f, engine::Interp::Smooth)
                                            .Custom("Panel", SetGroupAlpha)
                                            .Key(0, 1.0f)
                                            .Key(0.2f, 0.0f)
                                            .Custom("Backdrop", SetGroupAlpha)
                                            .Key(0, 1.0f)
                                            .Key(0.2f, 0.0f)
                                            .Event(0.2f, kHideEvent)
                                            .Build();
    return clip;
}

}  // namespace

DialogFrame BuildDialogFrame(engine::World& world, engine::GameObject* parent, const DialogFrameStyle& style) {
    const PanelLayout& L = style.popup ? kPopupPanel : kDialogPanel;
    DialogFrame f;
    f.closeOnBackdropTap = style.closeOnBackdropTap;
    f.root = world.CreateObject(style.name, parent);
    RectOf(f.root)->Stretch();

    engine::GameObject* veil = UiNode(f.root, "Backdrop");
    RectOf(veil)->Stretch();
    // Zero matches the first key of the opening clip, so the veil cannot flash at full strength
    // before the animator takes over; the panel starts the same way.
    veil->AddComponent<engine::CanvasGroup>()->alpha = 0;
    f.backdrop = veil->AddComponent<engine::Backdrop>();

    f.panel = UiNode(f.root, "Panel");
    RectOf(f.panel)->Place({0.5f, 0.5f}, {0, 0}, L.size);
    f.panel->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* panelImage = f.panel->AddComponent<engine::Image>();
    panelImage->sprite = UiSprite(L.art, L.size);
    // Without artwork panelTexture stays empty, and AttachView then lists nothing for release.
    if (panelImage->sprite) f.panelTexture = panelImage->sprite->texture;

    f.title = AddLabel(f.panel, "Title", style.title, L.titleCentre, L.titleSize, style.popup ? 40 : 46);

    f.content = UiNode(f.panel, "Content");
    PlaceAt(f.content, L.contentCentre, L.contentSize);

    if (style.closeButton)
        f.closeButton = AddRoundIconButton(f.panel, "CloseBtn", "icon_close", PillColor::Orange, L.closeCentre, 84);

    f.animator = f.root->AddComponent<engine::Animator>();
    f.animator->unscaledTime = true;
    f.animator->AddState(kOpenState, OpenClip());
    f.animator->AddState(kCloseState, CloseClip());
    // Every opening ends with this event; only a dialog that waits for it (the rankings) sets a
    // handler of its own, and the others must not log it as unhandled.
    f.animator->SetEventHandler(kOpenFinishEvent, [] {});
    return f;
}

void AttachView(const DialogFrame& frame, ModalView& view) {
    // The listeners hold a handle instead of the raw pointer and look the view up at each call, so
    // a tap or event that finds no view does nothing.
    engine::Handle<ModalView> self(&view);
    auto close = [self] {
        if (ModalView* v = self.Get()) v->PlayClose();
    };
    if (frame.closeButton) frame.closeButton->onClick.AddListener(close);
    if (frame.closeOnBackdropTap && frame.backdrop) frame.backdrop->onClick.AddListener(close);
    if (frame.panelTexture) view.texturesUnloadWhenDestroy.push_back(frame.panelTexture);
    // The view may have been added before the animator; make sure "Hide" reaches it.
    if (frame.animator)
        frame.animator->SetEventHandler(kHideEvent, [self] {
            if (ModalView* v = self.Get()) v->Hide();
        });
}

engine::Text* AddMessage(const DialogFrame& frame, const std::string& text, float size) {
    engine::Text* message = AddLabel(frame.content, "Message", text, {250, 96}, {470, 130}, size);
    message->wrap = true;
    message->outlineWidth = 0;
    return message;
}

}  // namespace marblix
