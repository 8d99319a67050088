#pragma once
// For tests of the engine's core on a bare world: a component that writes each lifecycle call it
// hears into a shared log, as "name:Call", and one whole frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace testsupport {

using CallLog = std::vector<std::string>;

struct LifecycleProbe : engine::Component {
    explicit LifecycleProbe(CallLog& log_, std::string label_ = {}) : log(log_), label(std::move(label_)) {}
    CallLog& log;
    std::string label;
    // Optional hooks, run after the call is logged.
    std::function<void()> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;
    bool noteFixedUpdate = false;  // fixed steps depend on the clock; only tests of them listen

    void Note(const char* call) { log.push_back((label.empty() ? name() : label) + ":" + call); }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void FixedUpdate() override {
        if (noteFixedUpdate) Note("FixedUpdate");
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        Note("LateUpdate");
        if (onLateUpdate) onLateUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
};

// One whole frame of a bare world (no backend, no test world): logic, then the end of the frame.
inline void Frame(engine::World& world_, float seconds_ = 1.0f / 60.0f) {
    world_.Step(seconds_);
    world_.EndFrame();
}

// How many entries of the log are exactly `entry`.
inline int Count(const CallLog& log_, const std::string& entry_) {
    int n = 0;
    for (const auto& e : log_) n += e == entry_ ? 1 : 0;
    return n;
}

}  // namespace testsupport
