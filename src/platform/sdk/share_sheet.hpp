#pragma once
// Stand-in for the phone's share sheet. A desktop has no sheet of apps to share to, so sharing puts
// the text on the system clipboard (through SDL) and says so in a notice drawn over the game for a
// few seconds; the player pastes it wherever they like.
#include <string>

namespace engine {

// Above the game's dialogs, the advert placeholders and the sign-in sheet.
constexpr int kShareNoticeSortingOrder = 30200;

class ShareSheet {
public:
    static constexpr float kNoticeSeconds = 3.0f;
    static constexpr const char* kCopiedNotice = "Invite copied: paste it in any app to share";
    static constexpr const char* kFailedNotice = "Could not copy the invite to the clipboard";

    // The text the next Share hands over.
    static void SetText(std::string text);
    static const std::string& Text();
    // Copies the text to the clipboard and shows the notice; false (with the failure notice) when
    // the clipboard refused it.
    static bool Share();
    // What the system clipboard holds now (empty when it cannot be read).
    static std::string ClipboardText();
    // The notice's words while it is up, empty otherwise.
    static std::string NoticeShown();

    // Forgets the text and removes the notice: for tests.
    static void Reset();
};

}  // namespace engine
