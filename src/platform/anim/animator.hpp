#pragma once
// Plays named states, each a clip, on its object and children; bool parameters switch states.
// Runs on scaled game time unless `unscaledTime` is set (dialogs open while the game is paused).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {

class Animator : public Component {
public:
    bool unscaledTime = false;
    float speed = 1;  // playback rate; negative counts as 0

    // The first state added is the default, played when the animator starts, unless one was played already.
    Animator& AddState(std::string name, ClipPtr clip);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const { return defaultState_; }
    bool HasState(std::string_view name) const { return Find(name) >= 0; }

    // When the bool `parameter` changes to `value`, play `toState` (only from `fromState` unless that is "").
    Animator& AddTransition(std::string parameter, bool value, std::string toState, std::string fromState = {});
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // Starts the state from the beginning (or the given share of its length), also when it is playing.
    // The pose at that time is applied at once; events at or after it fire as time reaches them.
    void Play(std::string_view state, float normalizedTime = 0);

    // Named clip events go to the handler of that name, else to onEvent.
    void SetEventHandler(std::string eventName, std::function<void()> handler);
    std::function<void(const std::string&)> onEvent;

    const std::string& currentStateName() const;
    ClipPtr currentClip() const;
    bool IsInState(std::string_view state) const { return current_ >= 0 && currentStateName() == state; }
    // False once a non-looping state has reached its end (the last pose stays).
    bool IsPlaying() const { return current_ >= 0 && !finished_; }
    // Seconds into the current loop of the state.
    float stateTime() const { return static_cast<float>(time_); }
    // Completed loops plus the share of the current one; a finished state reads 1.
    float normalizedTime() const;

    // Moves the current state on by `seconds` (Update does this with the frame's delta).
    void Advance(float seconds);

    void Start() override;
    void Update() override;

private:
    struct State {
        std::string name;
        ClipPtr clip;
    };
    struct Transition {
        std::string parameter;
        bool value;
        std::string to;
        std::string from;
    };
    int Find(std::string_view name) const;
    void ResolveTargets();
    // False when the animator or its object went away, or another state started, meanwhile.
    bool Sample(const AnimationClip& clip, const LifeRef& life, unsigned serial);
    bool FireEventsUpTo(const AnimationClip& clip, double time, const LifeRef& life, unsigned serial);
    void Dispatch(const AnimEvent& e);
    void RunTransitions(std::string_view parameter, bool value);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
    std::vector<Handle<GameObject>> targets_;  // one per track of the current clip
    std::string defaultState_;
    std::string pendingState_;  // a transition asked for before the animator started
    int current_ = -1;
    double time_ = 0;
    int loops_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned serial_ = 0;  // bumped by every Play
    bool finished_ = false;
    bool started_ = false;
};

}  // namespace engine
