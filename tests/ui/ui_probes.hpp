#pragma once
// Small dialogs and popups for the screen-framework tests: they write what happens to them into a
// shared journal, and their templates live under "Prefabs/GUI/Test/".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "ui/base_dialog.hpp"
#include "ui/base_popup.hpp"
#include "ui/dialog_index.hpp"
#include "ui/popup_index.hpp"

namespace uitest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class ProbeDialog : public marblix::BaseDialog {
public:
    std::string tag;
    float walkOutTime = 0;
    int walkIns = 0;
    // Runs inside Initialize, after the base version (e.g. to show another dialog).
    std::function<void()> onInitialize;

    void Initialize(marblix::DialogParamsPtr dialogParams_) override {
        BaseDialog::Initialize(dialogParams_);
        Journal().push_back(tag + ":init");
        if (onInitialize) onInitialize();
    }
    void WalkIn() override {
        ++walkIns;
        Journal().push_back(tag + ":in");
    }
    void WalkOut() override { Journal().push_back(tag + ":out"); }
    float GetWalkOutTime() override { return walkOutTime; }
};

class ProbePopup : public marblix::BasePopup {
public:
    std::string tag;
    void WalkIn() override { Journal().push_back(tag + ":in"); }
    void WalkOut() override { Journal().push_back(tag + ":out"); }
};

// Template path (below "Prefabs/GUI/") of a bare probe dialog; `setup` finishes it after it is made.
std::string BareDialog(const std::string& tag, std::function<void(ProbeDialog&)> setup = {});
// A probe dialog in the standard frame (backdrop, panel, close button, open/close animation).
std::string FramedDialog(const std::string& tag);
// A probe popup in the standard popup frame with a button "Content/Ok" that journals "<tag>:ok".
std::string FramedPopup(const std::string& tag);

// Points an identifier of the current world's dialog or popup manager (placed if there is none)
// at a probe template.
void UseDialogTemplate(marblix::DialogIndex id, const std::string& path);
void UsePopupTemplate(marblix::PopupIndex id, const std::string& path);

template <class T>
int CountLive(engine::World& w) {
    int n = 0;
    std::vector<T*> found;
    for (const auto& r : w.roots()) {
        if (r->IsDestroyed()) continue;
        found.clear();
        r->GetComponentsInChildren<T>(found, true);
        n += static_cast<int>(found.size());
    }
    return n;
}

}  // namespace uitest
