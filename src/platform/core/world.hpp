#pragma once
// The running world: scene objects, frame order, routines, time and input.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/routine_scheduler.hpp"
#include "platform/core/time.hpp"

namespace engine {

// Points in the frame where engine systems (tweens, UI events, HTTP) plug in.
enum class FrameStage { FixedStep, Input, AfterUpdate, AfterLateUpdate, EndOfFrame };

class TweenManager;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* obj, float delaySeconds = 0);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);

    // The first one in tree order. The answer is kept until the world's structure changes (every
    // change bumps changeCounter): screens ask for the same ones every frame.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const void* type = &FoundType<T>::tag;
        for (Found& f : found_)
            if (f.type == type && f.includeInactive == includeInactive) {
                if (f.stamp != changeCounter) {
                    f.component = Search<T>(includeInactive);
                    f.stamp = changeCounter;
                }
                return static_cast<T*>(f.component);
            }
        T* t = Search<T>(includeInactive);
        found_.push_back({type, includeInactive, t, changeCounter});
        return t;
    }
    GameObject* FindByName(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // One frame of logic: scene load, time, start, fixed, input, update, routines, late, destruction.
    // idleSeconds: how much of the delta the loop slept on purpose (nothing was animating), which
    // game time follows in full instead of capping it like a hitch.
    void Step(float realDeltaSeconds, float idleSeconds = 0);
    // The application is closing: every live component hears it once.
    void Quit();
    // After drawing: end-of-frame routines and hooks.
    void EndFrame();

    int AddSystem(FrameStage stage, std::function<void()> fn);
    void RemoveSystem(int id);

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    FrameDemand& demand() { return demand_; }
    // After a frame: real seconds until the next one is needed (0: animating; kNever: wait for input).
    double SecondsUntilNextFrame() const;

    // Screen facts the backend reports (pixels).
    int screenWidth = 720;
    int screenHeight = 1280;
    float screenDpi = 160;

    // Bumped by the engine whenever the world's structure changes: an object made, destroyed,
    // re-parented or (de)activated, a component added, enabled, disabled or destroyed. Caches of
    // what sits where (a rectangle's canvas and parents) key on it. Drawing needs no mark: every
    // frame's draw list is compared with the last one shown, so a widget whose text, colour, picture
    // or place changes is drawn again by itself, and a still screen draws nothing.
    unsigned long long changeCounter = 0;

private:
    friend class GameObject;
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> ReleaseFromParent(GameObject* obj);
    void LoadPendingScene();
    void StartPass(bool latePass);
    void CallPass(void (Component::*fn)(), bool skipJustStarted);
    void Sweep();
    void RunSystems(FrameStage stage);
    void Collect(GameObject* obj, std::vector<Component*>& out, bool onlyActive);
    void StopRoutinesOfInactive(GameObject* obj);

    static World* current_;
    World* previous_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> pendingDestroy_;
    struct Delayed {
        LifeRef life;
        GameObject* obj;
        double at;
    };
    std::vector<Delayed> delayed_;
    struct System {
        int id;
        FrameStage stage;
        std::function<void()> fn;
        bool removed = false;
    };
    // While a stage runs its systems, the list stays put: new systems wait in addedDuringPass_ and
    // removed ones are only marked, so a running system is never moved or freed under itself.
    std::vector<System> systems_;
    std::vector<System> addedDuringPass_;
    int systemPasses_ = 0;
    int nextSystemId_ = 1;
    TimeState time_;
    InputState input_;
    RoutineScheduler routines_;
    std::unique_ptr<TweenManager> tweens_;
    FrameDemand demand_;
    template <class T>
    struct FoundType {
        static constexpr char tag = 0;
    };
    template <class T>
    T* Search(bool includeInactive) const {
        for (const auto& r : roots_)
            if (!r->IsDestroyed())
                if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    struct Found {
        const void* type;
        bool includeInactive;
        Component* component;
        unsigned long long stamp;
    };
    mutable std::vector<Found> found_;
    std::vector<Component*> scratch_;
    // Awoken, enabled components of active objects, in tree order, as of `liveStamp_`: every pass of a
    // frame walks the same tree, so the walk is made again only after the structure changed.
    std::vector<Component*> live_;
    unsigned long long liveStamp_ = ~0ull;
    std::vector<Component*> LiveComponents();
    bool inTeardown_ = false;
    bool componentsDestroyed_ = false;
};

// Game-code shorthands over the current world.
GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
void Destroy(GameObject* obj, float delaySeconds = 0);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
