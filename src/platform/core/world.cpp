/*
 * Owns the scene tree and runs it frame by frame. Step loads a requested scene, advances time,
 * then drives component callbacks, tweens, systems and routines in a fixed order; EndFrame follows
 * once the frame is drawn. Destruction has two phases: Destroy marks and queues, and Sweep later
 * calls OnDestroy and frees, so raw pointers held by a running pass stay valid. Structural changes
 * bump changeCounter, which tells LiveComponents that its cached list is stale.
 */
#include "platform/core/world.hpp"

#include <algorithm>

#include "platform/core/scene_manager.hpp"
#include "platform/sys/log.hpp"
#include "platform/tween/tween_manager.hpp"

namespace engine {

World* World::current_ = nullptr;

// Points the Time and Input globals at this world's state. Worlds nest, so they must be destroyed
// in reverse order of creation: the destructor puts back whichever was current before.
World::World() : tweens_(std::make_unique<TweenManager>()) {
    tweens_->Reserve(TweenManager::kDefaultCapacity);
    previous_ = current_;
    current_ = this;
    Time::state = &time_;
    Input::state = &input_;
    SceneManager::ResetForWorld();
}

// Routines and tweens go first, while the objects they may refer to still exist. All roots are
// marked before the first is freed.
World::~World() {
    inTeardown_ = true;
    routines_.Clear();
    tweens_->KillAll();
    for (auto& r : roots_) r->MarkDestroyed();
    roots_.clear();
    current_ = previous_;
    Time::state = current_ ? &current_->time_ : nullptr;
    Input::state = current_ ? &current_->input_ : nullptr;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    ++changeCounter;
    return raw;
}

void World::AdoptRoot(std::unique_ptr<GameObject> obj) {
    obj->parent_ = nullptr;
    roots_.push_back(std::move(obj));
}

// Hands ownership of obj and its subtree to the caller, or null if its parent's list lacks it.
// obj->parent_ keeps its old value, and dropping the result frees the object.
std::unique_ptr<GameObject> World::ReleaseFromParent(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == obj) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

// A delay is counted in game time: 2 s asked for at time 10 falls due at 12, which takes 4 real
// seconds at time scale 0.5. Without a delay the object is marked now and freed by Sweep.
void World::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->IsDestroyed()) return;
    if (delaySeconds > 0) {
        // The life reference lets Step see that the object died in the meantime without touching
        // obj, which may dangle by then.
        delayed_.push_back({obj->Life(), obj, time_.time + delaySeconds});
        return;
    }
    obj->MarkDestroyed();
    pendingDestroy_.push_back(obj);
    ++changeCounter;
}

// Only marks the component; the flag makes the next Sweep walk the tree for dead ones, a walk it
// otherwise skips.
void World::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    c->life_->alive = false;
    componentsDestroyed_ = true;
    ++changeCounter;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;  // the whole hierarchy goes with its root
    obj->persistent_ = true;
}

GameObject* World::FindByName(std::string_view name) const {
    std::vector<const GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->IsDestroyed()) continue;
        if (o->name == name && o->activeInHierarchy()) return const_cast<GameObject*>(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

int World::AddSystem(FrameStage stage, std::function<void()> fn) {
    int id = nextSystemId_++;
    (systemPasses_ > 0 ? addedDuringPass_ : systems_).push_back({id, stage, std::move(fn)});
    return id;
}

void World::RemoveSystem(int id) {
    auto matches = [id](const System& s) { return s.id == id; };
    if (systemPasses_ > 0) {
        for (System& s : systems_)
            if (s.id == id) s.removed = true;
        addedDuringPass_.erase(std::remove_if(addedDuringPass_.begin(), addedDuringPass_.end(), matches),
                               addedDuringPass_.end());
        return;
    }
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), matches), systems_.end());
}

void World::RunSystems(FrameStage stage) {
    ++systemPasses_;
    for (System& s : systems_)
        if (s.stage == stage && !s.removed) s.fn();
    // A system may start a nested pass; only the outermost one may reshape the list, as outer
    // loops are still walking it.
    if (--systemPasses_ > 0) return;
    // Systems added during the pass run from the next one.
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return s.removed; }),
                   systems_.end());
    for (System& s : addedDuringPass_) systems_.push_back(std::move(s));
    addedDuringPass_.clear();
}

// Appends in tree order, an object's own components before its children's. A destroyed object cuts
// off its whole subtree, and so does an inactive one when onlyActive is set.
void World::Collect(GameObject* obj, std::vector<Component*>& out, bool onlyActive) {
    if (obj->destroyed_ || (onlyActive && !obj->activeSelf_)) return;
    for (auto& c : obj->components_)
        if (c->life_->alive && c->enabled_ && c->awoken_) out.push_back(c.get());
    for (std::size_t i = 0; i < obj->children_.size(); ++i) Collect(obj->children_[i].get(), out, onlyActive);
}

std::vector<Component*> World::LiveComponents() {
    if (liveStamp_ != changeCounter) {
        live_.clear();
        for (std::size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i].get(), live_, true);
        liveStamp_ = changeCounter;
    }
    return live_;  // a copy: the callbacks may change the structure, and a nested pass the list
}

void World::StartPass(bool latePass) {
    for (Component* c : LiveComponents()) {
        if (c->started_ || !c->life_->alive || !c->enabled_) continue;
        // Set before the call, so a pass nested inside Start cannot start the component again.
        c->started_ = true;
        if (latePass) c->startedInLatePassOfFrame_ = time_.frameCount;
        c->Start();
    }
}

void World::CallPass(void (Component::*fn)(), bool skipJustStarted) {
    for (Component* c : LiveComponents()) {
        if (!c->life_->alive || !c->enabled_ || !c->started_) continue;
        // A component started in this frame's late pass has had no Update yet, so its first
        // LateUpdate waits for the next frame.
        if (skipJustStarted && c->startedInLatePassOfFrame_ == time_.frameCount) continue;
        if (!c->owner_->activeInHierarchy()) continue;  // deactivated earlier in this pass
        (c->*fn)();
    }
}

void World::LoadPendingScene() {
    auto name = SceneManager::TakePending();
    if (!name) return;
    const auto* builder = SceneManager::Find(*name);
    if (!builder) return;
    for (auto& r : roots_)
        if (!r->persistent_ && !r->destroyed_) {
            r->MarkDestroyed();
            pendingDestroy_.push_back(r.get());
        }
    // The old scene hears OnDestroy and is freed before the builder makes its first object.
    Sweep();
    SceneManager::SetActive(*name);
    (*builder)(*this);
    ++changeCounter;
}

void World::Step(float realDeltaSeconds, float idleSeconds) {
    demand_.Reset();
    LoadPendingScene();

    // 1. Time: capped real delta, scaled by the scale in force at the frame's start.
    idleSeconds = std::clamp(idleSeconds, 0.0f, std::max(0.0f, realDeltaSeconds));
    // Only the busy part is capped. With a maximum of 0.1, a delta of 5.3 s of which 5 s were idle
    // gives min(0.3, 0.1) + 5 = 5.1 s.
    float unscaled = std::clamp(realDeltaSeconds - idleSeconds, 0.0f, time_.maximumDeltaTime) + idleSeconds;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    input_.AdvanceRepeats(unscaled);

    // 2. Start for components that have not started.
    StartPass(false);

    // 3. Fixed steps; none while the time scale is 0.
    if (time_.timeScale > 0) {
        int guard = 0;
        // Catches up in whole steps: with steps of 0.02, going from 0 to 0.05 runs two and leaves
        // 0.01 for later. The 1e-9 keeps rounding from delaying a step that is just due. After 32
        // steps the backlog carries over to the next frame.
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9 && guard++ < 32) {
            time_.fixedTime += time_.fixedDeltaTime;
            CallPass(&Component::FixedUpdate, false);
            tweens_->Update(time_.fixedDeltaTime, time_.fixedDeltaTime, UpdateType::Fixed);
            RunSystems(FrameStage::FixedStep);
        }
    }

    // 4. Input and events.
    RunSystems(FrameStage::Input);

    // 5. Update, then normal tweens.
    CallPass(&Component::Update, false);
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime, UpdateType::Normal);
    RunSystems(FrameStage::AfterUpdate);

    // 6. Routines.
    routines_.RunPass(time_.frameCount, time_.time, time_.unscaledTime);

    // Objects created during this frame start before LateUpdate, but update from the next frame.
    StartPass(true);

    // 7. LateUpdate.
    CallPass(&Component::LateUpdate, true);
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime, UpdateType::Late);
    RunSystems(FrameStage::AfterLateUpdate);

    // 8. Deferred destruction, including delayed destroys that are due.
    for (std::size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].life->alive) {
            delayed_.erase(delayed_.begin() + i);
        } else if (delayed_[i].at <= time_.time) {
            GameObject* o = delayed_[i].obj;
            delayed_.erase(delayed_.begin() + i);
            Destroy(o);
        } else {
            ++i;
        }
    }
    Sweep();
}

// Takes the earliest of the frame demands, due routines and delayed destroys. Update methods are
// not consulted, so a component that animates by itself has to ask through FrameDemand.
double World::SecondsUntilNextFrame() const {
    double next = demand_.SecondsUntilNeeded();
    if (next <= 0 || SceneManager::HasPending()) return 0;
    const bool gameTimeRuns = time_.timeScale > 0;
    if (tweens_->AnyRunning(!gameTimeRuns)) return 0;
    // Turns a game-time moment into real seconds: due at 12, now 10, scale 0.5 gives 4. At scale 0
    // game time stands still, so the moment never comes.
    auto gameDue = [&](double at) {
        if (!gameTimeRuns) return FrameDemand::kNever;
        return std::max(0.0, (at - time_.time) / time_.timeScale);
    };
    next = std::min(next, routines_.SecondsUntilDue([&](double at) { return gameDue(at); },
                                                    [&](double at) { return std::max(0.0, at - time_.unscaledTime); }));
    for (const auto& d : delayed_)
        if (d.life->alive) next = std::min(next, gameDue(d.at));
    return next;
}

void FrameDemand::KeepAnimating() {
    if (World* w = World::Current()) w->demand().Animate();
}
void FrameDemand::PaceAt(double fps) {
    if (World* w = World::Current()) w->demand().Pace(fps);
}
void FrameDemand::WakeIn(double seconds) {
    if (World* w = World::Current()) w->demand().WakeAfter(seconds);
}

// Includes inactive objects, but not components that are disabled or not yet awoken. Each is
// checked again before its call, since an earlier handler may have destroyed it.
void World::Quit() {
    scratch_.clear();
    for (std::size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i].get(), scratch_, false);
    auto list = scratch_;
    for (Component* c : list)
        if (c->life_->alive) c->OnApplicationQuit();
}

void World::EndFrame() {
    routines_.RunEndOfFramePass();
    RunSystems(FrameStage::EndOfFrame);
    routines_.Sweep();
}

namespace {
// Parents hear it before their children; disabled components are passed over.
void CallOnDestroy(GameObject* obj) {
    for (auto& c : obj->components())
        if (c->enabled()) c->OnDestroy();
    for (auto& ch : obj->children()) CallOnDestroy(ch.get());
}
}  // namespace

void World::Sweep() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty()) {
        // Moved out so that whatever an OnDestroy destroys lands in an empty queue and makes up
        // the next round.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // An object whose ancestor is in the batch goes with that ancestor: it hears OnDestroy once,
        // through the ancestor, and is released with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : batch) {
            bool ancestorPending = false;
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (std::find(batch.begin(), batch.end(), p) != batch.end()) ancestorPending = true;
            if (!ancestorPending) tops.push_back(o);
        }
        for (GameObject* o : tops) CallOnDestroy(o);
        // Runs after all the callbacks, so each of them could still reach the other objects of the
        // batch. Dropping the result is what frees the object.
        for (GameObject* o : tops) ReleaseFromParent(o);
        ++changeCounter;  // nothing may hold on to what was just released
    }
    // Components destroyed on their own.
    if (!componentsDestroyed_) {
        routines_.Sweep();
        return;
    }
    componentsDestroyed_ = false;
    std::vector<GameObject*> stack;
    for (auto& r : roots_) stack.push_back(r.get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        auto& cs = o->components_;
        for (std::size_t i = 0; i < cs.size();) {
            if (!cs[i]->life_->alive) {
                if (cs[i]->enabled_) cs[i]->OnDestroy();
                cs.erase(cs.begin() + i);
                // The cached component list holds raw pointers, so it must be rebuilt after this.
                ++changeCounter;
            } else {
                ++i;
            }
        }
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    routines_.Sweep();
}

// Needs a current World; the two helpers below do nothing without one.
GameObject* CreateObject(std::string name, GameObject* parent) {
    return World::Current()->CreateObject(std::move(name), parent);
}
void Destroy(GameObject* obj, float delaySeconds) {
    if (auto* w = World::Current()) w->Destroy(obj, delaySeconds);
}
void DontDestroyOnLoad(GameObject* obj) {
    if (auto* w = World::Current()) w->DontDestroyOnLoad(obj);
}

}  // namespace engine
