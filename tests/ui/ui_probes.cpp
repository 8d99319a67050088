/*
 * Builds the probe templates and hooks them into the managers. Each template function registers a
 * builder under "Prefabs/GUI/" and returns the path without that prefix, which is the form the
 * managers' dictionaries hold. A test passes the returned path to UseDialogTemplate or
 * UsePopupTemplate and then shows that index; only then does the builder run and create the view.
 */
#include "ui_probes.hpp"

#include "content/templates/dialog_frame.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"

namespace uitest {

std::string BareDialog(const std::string& tag, std::function<void(ProbeDialog&)> setup) {
    std::string path = "Test/Bare" + tag;
    // Tag and setup are captured by value, because the builder runs after this function has
    // returned.
    engine::Resources::Register("Prefabs/GUI/" + path, [tag, setup](engine::World& w, engine::GameObject* parent) {
        engine::GameObject* o = w.CreateObject("Bare" + tag, parent);
        o->AddComponent<engine::RectTransform>()->Stretch();
        auto* d = o->AddComponent<ProbeDialog>();
        d->tag = tag;
        // Setup comes after the tag is set, so it sees the finished probe and may change any of
        // its fields. An empty one is skipped.
        if (setup) setup(*d);
        return o;
    });
    return path;
}

std::string FramedDialog(const std::string& tag) {
    std::string path = "Test/Framed" + tag;
    engine::Resources::Register("Prefabs/GUI/" + path, [tag](engine::World& w, engine::GameObject* parent) {
        marblix::DialogFrame f = marblix::BuildDialogFrame(w, parent, {.name = "Framed" + tag, .title = tag});
        marblix::AddPillButton(f.content, "Ok", "OK", marblix::PillColor::Green, {270, 280});
        auto* d = marblix::AddView<ProbeDialog>(f);
        d->tag = tag;
        // The button is looked up by the name given above, so the two have to match. The listener
        // keeps its own copy of the tag.
        f.content->Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener(
            [tag] { Journal().push_back(tag + ":ok"); });
        return f.root;
    });
    return path;
}

std::string FramedPopup(const std::string& tag) {
    std::string path = "Test/Popup" + tag;
    engine::Resources::Register("Prefabs/GUI/" + path, [tag](engine::World& w, engine::GameObject* parent) {
        marblix::DialogFrame f =
            marblix::BuildDialogFrame(w, parent, {.name = "Popup" + tag, .title = tag, .popup = true});
        // Right over the dialog's own "Ok" button, so a tap there has to choose.
        marblix::AddPillButton(f.content, "Ok", "OK", marblix::PillColor::Blue, {250, 100});
        auto* p = marblix::AddView<ProbePopup>(f);
        p->tag = tag;
        f.content->Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener(
            [tag] { Journal().push_back(tag + ":ok"); });
        return f.root;
    });
    return path;
}

void UseDialogTemplate(marblix::DialogIndex id, const std::string& path) {
    // Needs a current world, since the pointer is used unchecked. Place returns the live manager
    // if there is one, and the path replaces any earlier entry for this id.
    marblix::DialogManager::Place(*engine::World::Current()).dialogDictionary[id] = path;
}

void UsePopupTemplate(marblix::PopupIndex id, const std::string& path) {
    // Only the current world's popup manager is changed, so every new test world has to be set up
    // again.
    marblix::PopupManager::Place(*engine::World::Current()).popupDictionary[id] = path;
}

}  // namespace uitest
