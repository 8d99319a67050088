/*
 * Plays one clip at a time, writing its tracks to the object and its children and firing its
 * events. Play chooses the state, finds the targets and writes the first pose; Update then calls
 * Advance each frame, which moves the time, samples the tracks and dispatches the events passed.
 * SetBool can switch states through the transitions, but before Start it only notes the state to
 * enter. Sampling and events can run outside code, so both check that the animator is alive and
 * serial_ unchanged before going on.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "platform/core/frame_demand.hpp"

namespace engine {

namespace {
// A huge step over a very short looping clip fires each loop's events at most this often.
constexpr int kMaxWrapsPerStep = 100;
// currentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;
}  // namespace

// The first state added becomes the default. A name already present keeps its index and only gets
// the new clip, so current_ stays valid; a null clip becomes an empty one, so other methods can
// use the pointer untested.
Animator& Animator::AddState(std::string name, ClipPtr clip) {
    if (!clip) clip = std::make_shared<AnimationClip>();
    if (defaultState_.empty()) defaultState_ = name;
    const int i = Find(name);
    if (i < 0) {
        states_.push_back({std::move(name), std::move(clip)});
    } else {
        states_[i].clip = std::move(clip);
        // The tracks changed under the running state: start it again on the new clip.
        if (i == current_) Play(states_[i].name);
    }
    return *this;
}

// Order matters: RunTransitions takes the first match. An empty fromState matches whatever state
// is running.
Animator& Animator::AddTransition(std::string parameter, bool value, std::string toState, std::string fromState) {
    transitions_.push_back({std::move(parameter), value, std::move(toState), std::move(fromState)});
    return *this;
}

int Animator::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::currentStateName() const { return current_ >= 0 ? states_[current_].name : kNoState; }

ClipPtr Animator::currentClip() const { return current_ >= 0 ? states_[current_].clip : nullptr; }

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const AnimationClip& clip = *states_[current_].clip;
    // An empty clip has no length to divide by, so it reads 0 until it has finished and 1 after.
    if (clip.length <= 0) return finished_ ? 1.0f : 0.0f;
    // Counts whole loops too: two loops done and 0.5 s into a 2 s clip give 2.25.
    if (clip.loop) return static_cast<float>(loops_ + time_ / clip.length);
    return std::min(1.0f, static_cast<float>(time_ / clip.length));
}

void Animator::SetEventHandler(std::string eventName, std::function<void()> handler) {
    for (auto& h : handlers_)
        if (h.first == eventName) {
            h.second = std::move(handler);
            return;
        }
    handlers_.emplace_back(std::move(eventName), std::move(handler));
}

bool Animator::GetBool(std::string_view parameter) const {
    for (const auto& b : bools_)
        if (b.first == parameter) return b.second;
    return false;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    for (auto& b : bools_)
        if (b.first == parameter) {
            // Setting the same value again runs no transition, so a state is not restarted by
            // repeated calls.
            if (b.second == value) return;
            b.second = value;
            RunTransitions(parameter, value);
            return;
        }
    bools_.emplace_back(std::string(parameter), value);
    if (value) RunTransitions(parameter, value);  // unset parameters read false
}

void Animator::RunTransitions(std::string_view parameter, bool value) {
    for (const auto& t : transitions_) {
        if (t.parameter != parameter || t.value != value) continue;
        if (!t.from.empty() && t.from != currentStateName()) continue;
        std::string to = t.to;  // Play may run code that adds transitions
        // Before Start the switch is only remembered, and a later match replaces an earlier one.
        if (started_)
            Play(to);
        else
            pendingState_ = std::move(to);
        return;
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (IsDestroyed()) return;
    const int i = Find(state);
    if (i < 0) {
        Log::Error("Animator on " + gameObject().name + ": no state \"" + std::string(state) + "\"");
        return;
    }
    current_ = i;
    // Marks a new run, even of the same state; an Advance still on the call stack sees the change
    // and stops.
    ++serial_;
    finished_ = false;
    loops_ = 0;
    const ClipPtr clip = states_[i].clip;
    const double length = clip->length;
    double t = std::max(0.0f, normalizedTime) * length;
    // For a 2 s looping clip a start of 2.75 means 5.5 s: two loops done and 1.5 s into the third.
    // A clip that does not loop stops at 2 s.
    if (clip->loop && length > 0) {
        loops_ = static_cast<int>(std::floor(t / length));
        t -= loops_ * length;
    } else {
        t = std::min(t, length);
    }
    time_ = t;
    // Events exactly at the start time still fire, on the next step.
    nextEvent_ = static_cast<std::size_t>(std::lower_bound(clip->events.begin(), clip->events.end(), t,
                                                           [](const AnimEvent& e, double v) { return e.time < v; }) -
                                          clip->events.begin());
    // Must precede Sample, which pairs targets_ with the tracks by index; the old list belongs to
    // the previous clip.
    ResolveTargets();
    Sample(*clip, Life(), serial_);
}

void Animator::ResolveTargets() {
    targets_.clear();
    const AnimationClip& clip = *states_[current_].clip;
    for (const auto& t : clip.tracks) targets_.emplace_back(t.path.empty() ? &gameObject() : gameObject().Find(t.path));
}

bool Animator::Sample(const AnimationClip& clip, const LifeRef& life, unsigned serial) {
    const float at = static_cast<float>(time_);
    for (std::size_t k = 0; k < clip.tracks.size() && k < targets_.size(); ++k) {
        const AnimTrack& track = clip.tracks[k];
        GameObject* target = targets_[k].Get();
        if (!target && !track.path.empty()) {
            // The child may have been created or renamed since the state started.
            target = gameObject().Find(track.path);
            targets_[k].Reset(target);
        }
        if (!target) continue;
        const Vec3 v = track.Evaluate(at);
        if (track.property == AnimProperty::Custom) {
            if (track.custom) track.custom(*target, v);
        } else {
            ApplyProperty(track.property, *target, v);
        }
        // Writing a property can run other code (activation callbacks) that ends us or switches state.
        if (!life->alive || serial != serial_) return false;
    }
    return true;
}

bool Animator::FireEventsUpTo(const AnimationClip& clip, double time, const LifeRef& life, unsigned serial) {
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time) {
        // The index moves on before the dispatch: a handler that calls Play sets nextEvent_ for
        // the new clip, and a later increment would skip one of its events.
        const AnimEvent& e = clip.events[nextEvent_++];
        Dispatch(e);
        if (!life->alive || serial != serial_) return false;
    }
    return true;
}

// The event's own callback comes first, then the handler of that name, then onEvent; the first one
// found takes the event alone.
void Animator::Dispatch(const AnimEvent& e) {
    if (e.callback) {
        e.callback();  // lives in the clip, which the caller holds
        return;
    }
    for (const auto& h : handlers_)
        if (h.first == e.name) {
            // A registered but empty handler swallows the event without an error.
            auto fn = h.second;  // the handler may replace itself
            if (fn) fn();
            return;
        }
    if (onEvent) {
        auto fn = onEvent;
        fn(e.name);
        return;
    }
    Log::Error("Animator on " + gameObject().name + ": nothing handles the event \"" + e.name + "\"");
}

void Animator::Advance(float seconds) {
    if (current_ < 0 || finished_ || IsDestroyed()) return;
    const LifeRef life = Life();  // callbacks may destroy us: test this, never members, first
    const unsigned serial = serial_;
    const ClipPtr clip = states_[current_].clip;  // keeps tracks and events alive through callbacks
    const double length = clip->length;
    // Negative time or speed counts as 0, so a clip never runs backwards.
    const double step = static_cast<double>(std::max(0.0f, seconds)) * std::max(0.0f, speed);
    time_ += step;

    if (clip->loop && length > 0) {
        int wraps = 0;
        // One pass per finished loop: a 2 s clip at 5 s fires the rest of this loop's events and
        // all of the next, and ends at 1 s with loops_ raised by 2.
        while (time_ >= length) {
            if (!FireEventsUpTo(*clip, length, life, serial)) return;
            time_ -= length;
            ++loops_;
            nextEvent_ = 0;
            // At the cap the remaining whole loops are dropped, with neither events nor a count in
            // loops_.
            if (++wraps >= kMaxWrapsPerStep) time_ = std::fmod(time_, length);
        }
        // A zero step writes no pose, but events due at the current time still fire below.
        if (step > 0 && !Sample(*clip, life, serial)) return;
        FireEventsUpTo(*clip, time_, life, serial);
        return;
    }

    const bool atEnd = time_ >= length;
    if (atEnd) time_ = length;
    // The pose comes before the events, so a handler at the end of the clip sees the final values.
    if (step > 0 && !Sample(*clip, life, serial)) return;
    if (!FireEventsUpTo(*clip, time_, life, serial)) return;
    // Set last: if an event started another state, the return above keeps that new state from
    // being marked finished.
    if (atEnd) finished_ = true;
}

void Animator::Start() {
    started_ = true;
    const LifeRef life = Life();
    // A state chosen by Play before Start is kept; the default only fills the gap.
    if (current_ < 0 && !defaultState_.empty()) Play(defaultState_);
    if (!life->alive || pendingState_.empty()) return;
    // The pending state is emptied before Play, so code that Play runs does not find an old
    // request there.
    std::string next = std::move(pendingState_);
    pendingState_.clear();
    Play(next);
}

void Animator::Update() {
    const TimeState& t = world().time();
    Advance(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    // A clip in progress moves things by itself, even through stretches where nothing changes.
    if (!IsDestroyed() && current_ >= 0 && !finished_ && speed > 0 && (unscaledTime || t.timeScale > 0))
        FrameDemand::KeepAnimating();
}

}  // namespace engine
