#include "platform/sdk/social_sign_in_sheet.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/input.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/overlay_parts.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace engine {

namespace {

constexpr Color kNetworkBlue = Color::Hex(0x1877F2);
constexpr Color kSheetFace = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x1C1E21);
constexpr Color kMuted = Color::Hex(0x65676B);
constexpr Color kCancelFace = Color::Hex(0xE4E6EB);

Handle<GameObject>& SheetRoot() {
    static Handle<GameObject> root;
    return root;
}

Text* Words(GameObject* obj, const std::string& text, float size, Color c) {
    auto* t = obj->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    t->bestFit = true;
    return t;
}

// Both buttons hang from the card's bottom centre, so y alone sets them apart: at 200 and 80 they
// are 120 apart, and a height of 96 leaves a gap of 24.
Button* Choice(GameObject* card, const char* name, float y, const std::string& label, Color face, Color ink,
               bool accept) {
    GameObject* obj = OverlayPart(card, name, {0.5f, 0}, {0, y}, {520, 96});
    OverlayFill(obj, face, true);
    auto* button = obj->AddComponent<Button>();
    GameObject* textObj = obj->world().CreateObject("Text", obj);
    textObj->AddComponent<RectTransform>()->Stretch(20, 0, 20, 0);
    Words(textObj, label, 36, ink);
    // The flag is captured by value because the listener outlives this call; a reference would
    // dangle once Choice returns.
    button->onClick.AddListener([accept] { SocialSdk::AnswerSignIn(accept); });
    return button;
}

// The sheet is the top window while it is up: Confirm (Return, Space, the pad's A) answers with its
// primary button, as the network's own sheet does; the back key is the game's to map to Cancel.
class SheetKeys final : public Component {
public:
    void Awake() override { _opened = Time::frameCount(); }
    void Update() override {
        if (Time::frameCount() == _opened) return;  // the press that opened the sheet is not its answer
        if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space) || Input::GetPadButtonDown(PadButton::A))
            SocialSdk::AnswerSignIn(true);
    }

private:
    long long _opened = 0;
};

}  // namespace

void OpenSocialSignInSheet(const std::string& userName) {
    CloseSocialSignInSheet();
    GameObject* root = OverlayLayer("SocialSignInSheet", kSocialSheetSortingOrder);
    if (!root) return;
    GameObject* veilObj = OverlayNode(root, "Backdrop");
    veilObj->GetComponent<RectTransform>()->Stretch();
    veilObj->AddComponent<Backdrop>()->color = Color(0.0f, 0.0f, 0.02f, 0.75f);

    // A bottom sheet, as the network's app slides up over a game.
    GameObject* card = OverlayPart(root, "Sheet", {0.5f, 0}, {0, 0}, {720, 560}, {0.5f, 0});
    OverlayFill(card, kSheetFace, true);
    GameObject* band = OverlayPart(card, "Header", {0.5f, 1}, {0, -60}, {720, 120});
    OverlayFill(band, kNetworkBlue);
    GameObject* title = OverlayNode(band, "Title");
    title->GetComponent<RectTransform>()->Stretch(40, 0, 40, 0);
    Words(title, "social", 56, Color::White());
    Words(OverlayPart(card, "Question", {0.5f, 1}, {0, -190}, {640, 60}), "Prismora: Marblix would like to know", 30,
          kMuted);
    Words(OverlayPart(card, "Access", {0.5f, 1}, {0, -240}, {640, 50}), "your public profile and email address", 30,
          kMuted);
    Choice(card, "Continue", 200, "Continue as " + userName, kNetworkBlue, Color::White(), true);
    Choice(card, "Cancel", 80, "Cancel", kCancelFace, kInk, false);
    root->AddComponent<SheetKeys>();
    SheetRoot().Reset(root);
}

bool SocialSignInSheetShown() { return static_cast<bool>(SheetRoot().Get()); }

void CloseSocialSignInSheet() {
    if (GameObject* root = SheetRoot().Get()) root->world().Destroy(root);
    SheetRoot().Reset(nullptr);
}

}  // namespace engine
