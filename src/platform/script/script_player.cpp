#include "platform/script/script_player.hpp"

#include <algorithm>
#include <sstream>

#include "platform/sys/log.hpp"
#include "platform/widgets/canvas.hpp"

namespace engine {

namespace {

// A clock that has run this close to a wait's length has run all of it (sums of 1/60 drift).
constexpr double kSlack = 1e-6;

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

std::string Describe(const ScriptCommand& c) {
    std::ostringstream s;
    s << "Script ---> line " << c.line << ": ";
    std::visit(
        Overload{
            [&](const ScriptWait& a) { s << "wait " << a.seconds; },
            [&](const ScriptTap& a) { s << "tap " << a.at.x << " " << a.at.y; },
            [&](const ScriptDrag& a) {
                s << "drag " << a.from.x << " " << a.from.y << " " << a.to.x << " " << a.to.y << " " << a.seconds;
            },
            [&](const ScriptKey& a) { s << "key " << a.name << (a.keys.empty() ? " (not read by the game)" : ""); },
            [&](const ScriptPad& a) { s << "pad " << a.name; },
            [&](const ScriptStick& a) { s << "stick " << a.direction.x << " " << a.direction.y << " " << a.seconds; },
            [&](const ScriptShot& a) { s << "shot " << a.path; },
            [&](const ScriptQuit&) { s << "quit"; },
        },
        c.action);
    return s.str();
}

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

Vec2 ScriptPlayer::DesignToScreen(Vec2 design, int w, int h) {
    float s = Canvas::ScaleFor(w, h);
    return {static_cast<float>(w) * 0.5f + (design.x - Canvas::kReferenceWidth * 0.5f) * s,
            static_cast<float>(h) * 0.5f - (design.y - Canvas::kReferenceHeight * 0.5f) * s};
}

void ScriptPlayer::Advance() {
    ++next_;
    phase_ = 0;
    elapsed_ = 0;
}

void ScriptPlayer::BeginFrame(InputState& in, int w, int h, float frameSeconds) {
    // Commands that take no time run at once; the first one that needs this frame ends the turn.
    while (!finished() && !quit_) {
        const ScriptCommand& c = script_.commands[next_];
        if (phase_ == 0 && elapsed_ == 0) Log::Info(Describe(c));
        bool frameSpent = std::visit(Overload{
                                         [&](const ScriptWait& a) {
                                             if (a.seconds <= kSlack) {
                                                 Advance();
                                                 return false;
                                             }
                                             // This frame runs the clock on; the wait ends with the frame that
                                             // completes it.
                                             elapsed_ += frameSeconds;
                                             ++phase_;
                                             if (elapsed_ + kSlack >= a.seconds) Advance();
                                             return true;
                                         },
                                         [&](const ScriptTap& a) {
                                             Vec2 p = DesignToScreen(a.at, w, h);
                                             if (phase_ == 0) {
                                                 in.PointerMoved(p);
                                                 in.PointerPressed(p);
                                                 ++phase_;
                                             } else {
                                                 in.PointerReleased(p);
                                                 Advance();
                                             }
                                             return true;
                                         },
                                         [&](const ScriptDrag& a) {
                                             if (phase_ == 0) {
                                                 Vec2 p = DesignToScreen(a.from, w, h);
                                                 in.PointerMoved(p);
                                                 in.PointerPressed(p);
                                                 ++phase_;
                                                 return true;
                                             }
                                             elapsed_ += frameSeconds;
                                             if (elapsed_ + kSlack >= a.seconds) {
                                                 in.PointerReleased(DesignToScreen(a.to, w, h));
                                                 Advance();
                                             } else {
                                                 float t =
                                                     static_cast<float>(std::clamp(elapsed_ / a.seconds, 0.0, 1.0));
                                                 in.PointerMoved(DesignToScreen(a.from + (a.to - a.from) * t, w, h));
                                                 ++phase_;
                                             }
                                             return true;
                                         },
                                         [&](const ScriptKey& a) {
                                             if (phase_ == 0) {
                                                 for (Key k : a.keys) in.KeyPressed(k);
                                                 ++phase_;
                                             } else {
                                                 for (auto k = a.keys.rbegin(); k != a.keys.rend(); ++k)
                                                     in.KeyReleased(*k);
                                                 Advance();
                                             }
                                             return true;
                                         },
                                         [&](const ScriptPad& a) {
                                             SetButton(in, a.button, phase_ == 0);
                                             if (phase_++ > 0) Advance();
                                             return true;
                                         },
                                         [&](const ScriptStick& a) {
                                             if (phase_++ == 0) {
                                                 SetStick(in, a.direction);
                                                 return true;
                                             }
                                             elapsed_ += frameSeconds;
                                             if (elapsed_ + kSlack >= a.seconds) {
                                                 SetStick(in, {0, 0});
                                                 Advance();
                                             }
                                             return true;
                                         },
                                         [&](const ScriptShot& a) {
                                             // The picture is of this frame, so whatever follows starts in the next
                                             // one.
                                             shot_ = a.path;
                                             Advance();
                                             return true;
                                         },
                                         [&](const ScriptQuit&) {
                                             quit_ = true;
                                             in.quitRequested = true;
                                             Advance();
                                             return true;
                                         },
                                     },
                                     c.action);
        if (frameSpent) break;
    }
}

void ScriptPlayer::SetButton(InputState& in, PadButton b, bool down) {
    if (padButton) {
        padButton(b, down);
    } else if (down) {
        in.PadPressed(b);
    } else {
        in.PadReleased(b);
    }
}

void ScriptPlayer::SetStick(InputState& in, Vec2 d) {
    if (padStick) {
        padStick(d.x, d.y);
        return;
    }
    // Straight into the input: past half its travel the stick presses that direction.
    auto set = [&](PadButton b, bool on) { on ? in.PadPressed(b) : in.PadReleased(b); };
    set(PadButton::StickRight, d.x > 0.5f);
    set(PadButton::StickLeft, d.x < -0.5f);
    set(PadButton::StickUp, d.y > 0.5f);
    set(PadButton::StickDown, d.y < -0.5f);
}

std::optional<std::string> ScriptPlayer::TakeShot() {
    auto s = std::move(shot_);
    shot_.reset();
    return s;
}

}  // namespace engine
