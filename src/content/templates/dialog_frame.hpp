#pragma once
// The standard look of every dialog and popup template, so they open, close and read alike:
//
//   <root>            full-screen rectangle; the dialog component goes here, with the Animator
//     Backdrop        dim veil over the whole screen; takes every tap (nothing beneath hears it)
//     Panel           dialog_panel.svg (620 x 760) or popup_panel.svg (580 x 440), centred
//       Title         header text
//       Content       the dialog's own widgets go here (dialog: 540 x 560; popup: 500 x 200)
//       CloseBtn      round button with the close glyph, top right (optional)
//
// Animator states: "Open" (default, pops the panel in and fades the veil in) and "Close" (shrinks
// and fades out, then the clip event "Hide" calls the view's Hide). Both run on real time.
//
// Use:  DialogFrame f = BuildDialogFrame(world, parent, {.name = "ShopDialog", .title = "SHOP"});
//       ...add widgets under f.content...;  auto* d = AddView<ShopDialog>(f);  return f.root;
// The frame is built from the widget kit (content/kit/), which comes with it for the content.
#include <string>

#include "content/kit/buttons.hpp"
#include "content/kit/label.hpp"
#include "content/kit/on_click.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"

namespace engine {
class Animator;
class Backdrop;
class Button;
class Text;
class World;
}  // namespace engine

namespace marblix {

class ModalView;

struct DialogFrameStyle {
    std::string name = "Dialog";
    std::string title;
    bool popup = false;  // the small popup panel instead of the dialog panel
    bool closeButton = true;
    bool closeOnBackdropTap = false;  // a tap beside the panel closes as the close button does
};

struct DialogFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* content = nullptr;
    engine::Text* title = nullptr;
    engine::Button* closeButton = nullptr;  // none without style.closeButton
    engine::Backdrop* backdrop = nullptr;
    engine::Animator* animator = nullptr;
    engine::TexturePtr panelTexture;
    bool closeOnBackdropTap = false;
};

DialogFrame BuildDialogFrame(engine::World& world, engine::GameObject* parent, const DialogFrameStyle& style);

// Hooks the view into its frame: the close button (and backdrop, if asked) play "Close", and the
// panel artwork is listed for release after the view is destroyed.
void AttachView(const DialogFrame& frame, ModalView& view);

template <class View>
View* AddView(const DialogFrame& frame) {
    View* v = frame.root->template AddComponent<View>();
    AttachView(frame, *v);
    return v;
}

// A question's wrapped message in the content well of a popup.
engine::Text* AddMessage(const DialogFrame& frame, const std::string& text, float size);

}  // namespace marblix
