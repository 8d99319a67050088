#include "platform/sdk/share_sheet.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/overlay_parts.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace engine {

namespace {

constexpr float kFadeSeconds = 0.4f;

std::string& SharedText() {
    static std::string text;
    return text;
}

// SDL keeps the clipboard with its video subsystem. A window has it up already; headless (and in
// tests) the dummy driver is brought up for it alone, which keeps the text inside this process.
bool ClipboardReady() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string kept = before ? before : "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, before ? kept.c_str() : nullptr);
    return up;
}

// Holds the notice up for its time, fades it out, then removes it.
class ShareNotice : public Component {
public:
    float shown = 0;
    std::string words;

    void Update() override {
        shown += Time::unscaledDeltaTime();
        const float left = ShareSheet::kNoticeSeconds - shown;
        if (auto* group = gameObject().GetComponent<CanvasGroup>())
            group->alpha = std::clamp(left / kFadeSeconds, 0.0f, 1.0f);
        if (left <= 0) {
            world().Destroy(&gameObject());
            return;
        }
        FrameDemand::KeepAnimating();
    }
};

Handle<ShareNotice>& Notice() {
    static Handle<ShareNotice> notice;
    return notice;
}

void CloseNotice() {
    if (ShareNotice* n = Notice().Get()) n->world().Destroy(&n->gameObject());
    Notice().Reset(nullptr);
}

void ShowNotice(const std::string& words) {
    CloseNotice();
    GameObject* root = OverlayLayer("ShareNotice", kShareNoticeSortingOrder);
    if (!root) return;
    root->AddComponent<CanvasGroup>()->blocksRaycasts = false;  // the game stays in reach beneath
    // A dark card low on the screen, as a phone's toast sits above the navigation bar.
    GameObject* card = OverlayPart(root, "Card", {0.5f, 0}, {0, 170}, {680, 84});
    OverlayFill(card, Color(0.08f, 0.08f, 0.12f, 0.92f));
    GameObject* label = OverlayNode(card, "Text");
    label->GetComponent<RectTransform>()->Stretch(28, 0, 28, 0);
    auto* text = label->AddComponent<Text>();
    text->text = words;
    text->fontSize = 28;
    text->bestFit = true;
    text->wrap = true;
    text->color = Color::White();
    auto* notice = root->AddComponent<ShareNotice>();
    notice->words = words;
    Notice().Reset(notice);
}

}  // namespace

void ShareSheet::SetText(std::string text) { SharedText() = std::move(text); }

const std::string& ShareSheet::Text() { return SharedText(); }

bool ShareSheet::Share() {
    const bool copied = ClipboardReady() && SDL_SetClipboardText(SharedText().c_str()) == 0;
    if (!copied) Log::Error(std::string("Share sheet: the clipboard refused the text: ") + SDL_GetError());
    ShowNotice(copied ? kCopiedNotice : kFailedNotice);
    return copied;
}

std::string ShareSheet::ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return "";
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
}

std::string ShareSheet::NoticeShown() {
    ShareNotice* n = Notice().Get();
    return n && !n->gameObject().IsDestroyed() ? n->words : "";
}

void ShareSheet::Reset() {
    SharedText().clear();
    CloseNotice();
}

}  // namespace engine
