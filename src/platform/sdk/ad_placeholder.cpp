/*
 * Builds the widget trees for the banner, interstitial and rewarded placeholders and keeps them up
 * to date. Each Build function makes an overlay layer, lays its widgets out, then attaches a view
 * component to the root with a weak pointer to the advert and handles to the widgets that change.
 * The view reads the advert once at build time and again on every Update, so state flows from
 * advert to widgets. Taps flow back through PlayerClose. A Build function returns null when its
 * layer could not be made.
 */
#include "platform/sdk/ad_placeholder.hpp"

#include <cmath>
#include <string>

#include "platform/core/world.hpp"
#include "platform/sdk/banner_view.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sdk/overlay_parts.hpp"
#include "platform/sdk/rewarded_ad.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/ui_sprite.hpp"
#include "platform/core/frame_demand.hpp"

namespace engine {

namespace {

constexpr Color kAdYellow = Color::Hex(0xF5C518);
constexpr Color kInk = Color::Hex(0x2A2A2A);
constexpr Color kCardColor = Color::Hex(0x23273D);
constexpr Color kCardEdge = Color::Hex(0x5A6190);
constexpr Color kPale = Color::Hex(0xC9CDE4);

// In canvas units: inside the 720 x 1280 design frame this leaves 50 at each side and 200 above
// and below.
constexpr Vec2 kCardSize{620, 880};
constexpr Vec2 kCloseSize{84, 84};

// The result is not checked here and callers dereference it at once, so pass only objects that
// carry a RectTransform.
RectTransform* Rt(GameObject* obj) { return obj->GetComponent<RectTransform>(); }

// Art when the game has registered it, else a plain shape in `fallback`.
Image* Art(GameObject* obj, const char* svg, Vec2 size, Color fallback) {
    auto* img = obj->AddComponent<Image>();
    // Decoration must not take taps meant for what lies behind it; a caller that needs taps turns
    // this back on, as the close button does.
    img->raycastTarget = false;
    img->sprite = UiSprite(svg, size.x, size.y);
    // White leaves the sprite's own colours untinted.
    img->color = img->sprite ? Color::White() : fallback;
    return img;
}

Text* Label(GameObject* parent, const char* name, const std::string& text, float size, Color c) {
    GameObject* obj = OverlayNode(parent, name);
    auto* t = obj->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    return t;
}

// The views call this every frame, so the text is written only when it differs. A null label is
// ignored.
void Set(Text* t, const std::string& text) {
    if (!t || t->text == text) return;
    t->text = text;
}

// Leaves the object alone when it is already in the wanted state, and accepts null.
void Show(GameObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

// Rounds up, so 2.3 s reads "3" and the count reaches "0" only at the end. The small offset keeps
// clock noise such as 3.0000001 from reading "4".
std::string Seconds(double s) { return std::to_string(static_cast<int>(std::ceil(s - 1e-6))); }

// The dark veil, the card with its header band, and the close button in the card's corner.
struct FullScreenParts {
    // Null when the layer could not be made. The other pointers are then null too, so test this
    // before using them.
    GameObject* root = nullptr;
    Backdrop* veil = nullptr;
    GameObject* card = nullptr;
    Button* close = nullptr;
};

FullScreenParts BuildCard(const char* rootName, const char* header, int order) {
    FullScreenParts parts;
    parts.root = OverlayLayer(rootName, order);
    if (!parts.root) return parts;
    GameObject* veilObj = OverlayNode(parts.root, "Backdrop");
    Rt(veilObj)->Stretch();
    parts.veil = veilObj->AddComponent<Backdrop>();
    parts.veil->color = Color(0.01f, 0.01f, 0.04f, 0.90f);

    parts.card = OverlayNode(parts.root, "Card");
    Rt(parts.card)->Place({0.5f, 0.5f}, {0, 0}, kCardSize);
    // The whole card is filled with the edge colour; the face, inset by 4 on every side, leaves
    // that much showing as a border.
    OverlayFill(parts.card, kCardEdge);
    GameObject* face = OverlayNode(parts.card, "Face");
    Rt(face)->Stretch(4, 4, 4, 4);
    OverlayFill(face, kCardColor);

    GameObject* band = OverlayNode(parts.card, "Header");
    // The band hangs from the card's top edge, 4 down and 612 wide (620 - 8), so the border stays
    // visible around it.
    Rt(band)->Place({0.5f, 1}, {0, -4}, {kCardSize.x - 8, 96}, {0.5f, 1});
    OverlayFill(band, kAdYellow);
    Text* title = Label(band, "Title", header, 34, kInk);
    // The 120 on the right keeps the title clear of the close button, which takes 84 plus its
    // inset of 10.
    Rt(&title->gameObject())->Stretch(24, 0, 120, 0);
    title->alignment = TextAlign::Left;

    GameObject* closeObj = OverlayNode(parts.card, "Close");
    Rt(closeObj)->Place({1, 1}, {-10, -6}, kCloseSize, {1, 1});
    // Art switches raycasts off, and the button needs this image as its tap target.
    Art(closeObj, "btn_round_grey", kCloseSize, Color::Hex(0x6B6F80))->raycastTarget = true;
    parts.close = closeObj->AddComponent<Button>();
    GameObject* glyph = OverlayNode(closeObj, "Icon");
    Rt(glyph)->Place({0.5f, 0.5f}, {0, 4}, {44, 44});
    // Without registered art the clear fallback leaves nothing to see, so a text X takes its
    // place.
    if (Image* icon = Art(glyph, "icon_close", {44, 44}, Color::Clear()); !icon->sprite) {
        Text* x = Label(glyph, "X", "X", 40, Color::White());
        Rt(&x->gameObject())->Stretch();
    }
    return parts;
}

// --- Banner ---

class BannerPlaceholderView : public Component {
public:
    // Weak, so the widgets never keep their advert alive; once it is gone the view does nothing.
    std::weak_ptr<BannerView> ad;
    Handle<RectTransform> bar;
    Handle<Text> label;

    void Update() override { Layout(); }
    // Turns the banner's pixel size into canvas units. For example, 320 x 50 pixels at a canvas
    // scale of 2 becomes a bar of 160 x 25 units.
    void Layout() {
        auto a = ad.lock();
        RectTransform* rt = bar.Get();
        if (!a || !rt) return;
        const float scale = Canvas::CurrentScale();
        Vec2 size = a->SizeInPixels() / scale;
        // Runs every frame, but the rest is needed only when the dpi or canvas scale has changed
        // the size. The position cannot change after construction, so the anchors need no check of
        // their own.
        if (rt->sizeDelta == size) return;
        rt->sizeDelta = size;
        // Anchor y is 0 at the bottom and 1 at the top. The pivot takes the same value, so the bar
        // grows inward from the screen edge.
        rt->anchorMin = rt->anchorMax = {0.5f, a->position() == AdPosition::Bottom ? 0.0f : 1.0f};
        rt->pivot = rt->anchorMin;
        if (Text* t = label.Get()) t->fontSize = size.y * 0.34f;
    }
};

// --- Interstitial ---

class InterstitialPlaceholderView : public Component {
public:
    std::weak_ptr<InterstitialAd> ad;
    Handle<GameObject> close;
    Handle<Text> footer;

    void Update() override { Refresh(); }
    void Refresh() {
        auto a = ad.lock();
        if (!a) return;
        const bool closable = a->closeAvailable();
        if (!closable) FrameDemand::KeepAnimating();  // the countdown runs
        // PlayerClose tests closeAvailable as well, so the hidden button is not the only thing
        // that holds an early close back.
        Show(close.Get(), closable);
        Set(footer.Get(),
            closable ? std::string("Tap X to close")
                     : "You can close this in " + Seconds(InterstitialAd::kCloseAfterSeconds - a->secondsShown()));
    }
};

// --- Rewarded video ---

class RewardedPlaceholderView : public Component {
public:
    std::weak_ptr<RewardedAd> ad;
    Handle<Image> progress;
    Handle<Text> status;
    Handle<Text> hint;

    void Update() override { Refresh(); }
    void Refresh() {
        auto a = ad.lock();
        if (!a) return;
        const double left = a->secondsLeft();
        if (!a->rewardEarned()) FrameDemand::KeepAnimating();  // the progress bar fills
        if (Image* p = progress.Get()) {
            // With a quarter of the time left the bar stands at 0.75. Once the reward is earned it
            // is pinned to full, whatever the clock says.
            float fill = a->rewardEarned() ? 1.0f : static_cast<float>(1.0 - left / RewardedAd::kRewardSeconds);
            // Skips changes too small to see.
            if (std::fabs(p->fillAmount - fill) > 1e-4f) {
                p->fillAmount = fill;
            }
        }
        Set(status.Get(),
            a->rewardEarned() ? std::string("Reward earned! Tap to close") : "Reward in " + Seconds(left) + " s");
        // The warning applies only until the reward is earned. The null case covers a label that
        // no longer exists.
        Show(hint.Get() ? &hint.Get()->gameObject() : nullptr, !a->rewardEarned());
    }
};

}  // namespace

GameObject* BuildBannerPlaceholder(const std::shared_ptr<BannerView>& ad) {
    GameObject* root = OverlayLayer("AdBanner", kAdCanvasSortingOrder);
    if (!root) return nullptr;
    GameObject* barObj = OverlayNode(root, "Bar");
    OverlayFill(barObj, Color::Hex(0x9A9A9A), true);  // taps on the banner stop here
    GameObject* face = OverlayNode(barObj, "Face");
    Rt(face)->Stretch(2, 2, 2, 2);
    OverlayFill(face, Color::Hex(0xF7F7F7));
    GameObject* badge = OverlayNode(barObj, "Badge");
    // The anchors span the middle half of the bar's height, so the badge follows the bar's size;
    // the zero height in sizeDelta adds nothing to that.
    Rt(badge)->SetAnchors({0, 0.25f}, {0, 0.75f});
    Rt(badge)->pivot = {0, 0.5f};
    Rt(badge)->anchoredPosition = {8, 0};
    Rt(badge)->sizeDelta = {44, 0};
    OverlayFill(badge, kAdYellow);
    Text* badgeText = Label(badge, "Text", "Ad", 20, kInk);
    Rt(&badgeText->gameObject())->Stretch();
    badgeText->bestFit = true;
    Text* label = Label(barObj, "Text", "Advertisement \xE2\x80\x94 placeholder", 16, Color::Hex(0x3A3A3A));
    // The badge starts at 8 and is 44 wide, so it ends at 52 and the text begins 8 after it.
    Rt(&label->gameObject())->Stretch(60, 0, 8, 0);
    label->bestFit = true;
    label->wrap = false;  // one line at every banner size: it shrinks instead of breaking

    auto* view = root->AddComponent<BannerPlaceholderView>();
    view->ad = ad;
    view->bar.Reset(Rt(barObj));
    view->label.Reset(label);
    // Needs the advert and the bar handle set above, or it returns early. Calling it now sizes the
    // bar before the first Update.
    view->Layout();
    return root;
}

GameObject* BuildInterstitialPlaceholder(const std::shared_ptr<InterstitialAd>& ad) {
    // One above the banner's order, so a full-screen advert covers a banner.
    FullScreenParts parts = BuildCard("AdInterstitial", "ADVERTISEMENT", kAdCanvasSortingOrder + 1);
    if (!parts.root) return nullptr;
    Text* big = Label(parts.card, "Headline", "Placeholder advert", 54, Color::White());
    Rt(&big->gameObject())->Place({0.5f, 0.5f}, {0, 170}, {560, 90});
    Text* body =
        Label(parts.card, "Body",
              "This card stands in for a full-screen advert between screens. No real advert is shown.", 30, kPale);
    Rt(&body->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {520, 200});
    // Left empty because Refresh fills it in below.
    Text* footer = Label(parts.card, "Footer", "", 30, kAdYellow);
    Rt(&footer->gameObject())->Place({0.5f, 0}, {0, 70}, {560, 60});

    std::weak_ptr<InterstitialAd> weak = ad;
    // The listener holds the advert weakly, as a strong pointer would let the button keep it
    // alive. The lock keeps it alive for the length of the call.
    parts.close->onClick.AddListener([weak] {
        if (auto a = weak.lock()) a->PlayerClose();
    });
    auto* view = parts.root->AddComponent<InterstitialPlaceholderView>();
    view->ad = ad;
    view->close.Reset(&parts.close->gameObject());
    view->footer.Reset(footer);
    view->Refresh();
    return parts.root;
}

GameObject* BuildRewardedPlaceholder(const std::shared_ptr<RewardedAd>& ad) {
    FullScreenParts parts = BuildCard("AdRewardedVideo", "REWARDED VIDEO", kAdCanvasSortingOrder + 1);
    if (!parts.root) return nullptr;
    GameObject* iconObj = OverlayNode(parts.card, "Icon");
    Rt(iconObj)->Place({0.5f, 0.5f}, {0, 210}, {150, 150});
    Art(iconObj, "icon_video_ad", {150, 150}, kAdYellow);
    Text* big = Label(parts.card, "Headline", "Placeholder video", 50, Color::White());
    Rt(&big->gameObject())->Place({0.5f, 0.5f}, {0, 70}, {560, 80});
    Text* body = Label(parts.card, "Body", "Watch to the end to earn your reward.", 30, kPale);
    Rt(&body->gameObject())->Place({0.5f, 0.5f}, {0, -10}, {520, 80});

    GameObject* track = OverlayNode(parts.card, "Progress");
    Rt(track)->Place({0.5f, 0.5f}, {0, -110}, {480, 26});
    OverlayFill(track, Color::Hex(0x3A3F5C));
    GameObject* fillObj = OverlayNode(track, "Fill");
    // The fill covers the whole track; progress shows through fillAmount alone, which the view
    // drives from 0 to 1.
    Rt(fillObj)->Stretch();
    Image* fill = OverlayFill(fillObj, kAdYellow);
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;

    Text* status = Label(parts.card, "Status", "", 34, Color::White());
    Rt(&status->gameObject())->Place({0.5f, 0.5f}, {0, -190}, {560, 60});
    Text* hint = Label(parts.card, "Hint", "Closing now earns no reward", 26, kPale);
    Rt(&hint->gameObject())->Place({0.5f, 0}, {0, 70}, {560, 50});

    std::weak_ptr<RewardedAd> weak = ad;
    // Unlike the interstitial's, this button is not hidden by the view, and PlayerClose decides
    // whether the tap counts.
    parts.close->onClick.AddListener([weak] {
        if (auto a = weak.lock()) a->PlayerClose();
    });
    // Once the reward is earned, a tap anywhere closes the video.
    parts.veil->onClick.AddListener([weak] {
        // Before the reward is earned a stray tap on the veil does nothing, so it cannot cost the
        // player the reward.
        if (auto a = weak.lock(); a && a->rewardEarned()) a->PlayerClose();
    });
    auto* view = parts.root->AddComponent<RewardedPlaceholderView>();
    view->ad = ad;
    view->progress.Reset(fill);
    view->status.Reset(status);
    view->hint.Reset(hint);
    view->Refresh();
    return parts.root;
}

}  // namespace engine
