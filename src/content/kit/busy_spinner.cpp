/*
 * Shows the ring picture and adds an animator whose looping clip turns it in steps, on unscaled
 * time.
 */
#include "content/kit/busy_spinner.hpp"

#include "content/kit/picture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/core/game_object.hpp"

namespace marblix {

namespace {

engine::ClipPtr SpinClip() {
    static const engine::ClipPtr clip = [] {
        engine::ClipBuilder b("Spin");
        b.Loop().Length(1.0f).Rotation();
        // Step keys hold each angle for 0.1 s, then jump by -36 degrees. The last key, -360 at 1.0
        // s, looks like the first, so the loop has no visible seam.
        for (int i = 0; i <= 10; ++i)
            b.Key(static_cast<float>(i) * 0.1f, -36.0f * static_cast<float>(i), engine::Interp::Step);
        return b.Build();
    }();
    return clip;
}

}  // namespace

void ShowBusySpinner(engine::GameObject* o) {
    ShowPicture(o, "loading_spinner", {96, 96});
    auto* turn = o->AddComponent<engine::Animator>();
    turn->unscaledTime = true;
    turn->AddState("Spin", SpinClip());
}

}  // namespace marblix
