#pragma once
// The show/hide mechanics shared by DialogManager and PopupManager; included only by their .cpp
// files, which instantiate their ModalManager with it. Traits name the manager, the view type, its
// identifier and parameter types, the fields of the manager and the log prefix.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "ui/action.hpp"
#include "ui/modal_manager.hpp"
#include "ui/template_folder.hpp"

namespace marblix::detail {

template <class Traits>
struct ModalStack {
    using Manager = typename Traits::Manager;
    using View = typename Traits::View;
    using Index = typename Traits::Index;
    using ParamsPtr = typename Traits::ParamsPtr;
    using ViewHandle = engine::Handle<View>;

    // Views destroyed behind the manager's back (not by Show or Hide) no longer count.
    static void Prune(Manager& m) {
        auto& stack = Traits::Stack(m);
        stack.erase(std::remove_if(stack.begin(), stack.end(), [](const ViewHandle& h) { return !h.Get(); }),
                    stack.end());
    }

    static const engine::Template* GetPrefab(Manager& m, Index id) {
        const auto& dict = Traits::Dictionary(m);
        auto it = dict.find(id);
        if (it == dict.end()) return nullptr;
        std::string path = GuiTemplatePath(it->second);
        engine::Log::Info(std::string(Traits::kLogName) + " Load prefab " + path);
        return engine::Resources::Load(path);
    }

    static void Show(Manager& m, Index id, ParamsPtr params) {
        engine::GameObject& layer = m.gameObject();
        const engine::Template* prefab = GetPrefab(m, id);
        engine::GameObject* obj = prefab ? engine::Resources::Instantiate(prefab, &layer) : nullptr;
        View* view = obj ? obj->template GetComponent<View>() : nullptr;
        if (!view) {
            if (obj) layer.world().Destroy(obj);
            engine::Log::Error("View prefab not found " + ToString(id));
            return;
        }

        Prune(m);
        auto& stack = Traits::Stack(m);
        auto& current = Traits::Current(m);
        if (View* old = current.Get()) {
            // Replaced at once: no walk-out, no callback.
            stack.erase(std::remove(stack.begin(), stack.end(), current), stack.end());
            current.Reset();
            layer.world().Destroy(&old->gameObject());
            ReleaseAssets(m);
        }

        if (obj->parent() != &layer) obj->SetParent(&layer, false);
        obj->transform().localScale = engine::Vec3::One();
        obj->transform().localPosition = engine::Vec3{};
        Traits::SetId(*view, id);
        view->services = m.services;
        ViewHandle handle(view);
        // May show another view first (the inner view then lies below this one).
        view->Initialize(std::move(params));
        if (!handle.Get()) return;

        Prune(m);
        Traits::Stack(m).push_back(handle);
        Traits::Current(m) = handle;
        view->WalkIn();
    }

    static void HideAndRun(Manager& m, View* view, Action<> callback) {
        if (!view) return;
        View* current = Traits::Current(m).Get();
        if (view != current) {
            engine::Log::Error(std::string(Traits::kLogName) + " Hide wrong dialog!!!");
            engine::Log::Error("Current dialog: " +
                               (current ? ToString(Traits::GetId(*current)) : std::string("None")));
            engine::Log::Error("Hide dialog: " + ToString(Traits::GetId(*view)));
            return;
        }
        // Its walk-out is already under way (a second close event or a double tap).
        if (view->IsWalkingOut()) return;
        view->_walkingOut = true;
        m.StartRoutine(WalkOut(&m, ViewHandle(view), std::move(callback)));
    }

    static engine::Routine WalkOut(Manager* m, ViewHandle handle, Action<> callback) {
        handle->WalkOut();
        co_await engine::WaitSeconds(handle ? handle->GetWalkOutTime() : 0.0f);

        // A Show may have replaced (and destroyed) the view meanwhile; then the stack is that Show's.
        if (View* view = handle.Get()) {
            auto& stack = Traits::Stack(*m);
            stack.erase(std::remove(stack.begin(), stack.end(), handle), stack.end());
            auto textures = std::move(view->texturesUnloadWhenDestroy);
            view->texturesUnloadWhenDestroy.clear();
            m->world().Destroy(&view->gameObject());
            engine::Resources::UnloadUnusedAssets();
            for (auto& t : textures) t.reset();
            ReleaseAssets(*m);

            Prune(*m);
            auto& current = Traits::Current(*m);
            if (!stack.empty()) {
                current = stack.front();
                current->WalkIn();
            } else {
                current.Reset();
            }
        }
        Invoke(callback);
    }

    // Now, and once more after the frame's destruction pass, when the destroyed view's pictures
    // have really been let go.
    static void ReleaseAssets(Manager& m) {
        engine::Resources::UnloadUnusedAssets();
        m.StartRoutine(ReleaseAfterFrame());
    }
    static engine::Routine ReleaseAfterFrame() {
        co_await engine::EndOfFrame{};
        engine::Resources::UnloadUnusedAssets();
    }
};

}  // namespace marblix::detail

namespace marblix {

template <class Manager, class View, class Index, class ParamsPtr>
void ModalManager<Manager, View, Index, ParamsPtr>::Show(Index id, ParamsPtr params) {
    detail::ModalStack<typename Manager::Traits>::Show(static_cast<Manager&>(*this), id, std::move(params));
}

template <class Manager, class View, class Index, class ParamsPtr>
void ModalManager<Manager, View, Index, ParamsPtr>::Hide() {
    HideAndRun(Current(), nullptr);
}

template <class Manager, class View, class Index, class ParamsPtr>
void ModalManager<Manager, View, Index, ParamsPtr>::Hide(View* view) {
    HideAndRun(view, nullptr);
}

template <class Manager, class View, class Index, class ParamsPtr>
void ModalManager<Manager, View, Index, ParamsPtr>::HideAndRun(View* view, Action<> callback) {
    if (auto m = Manager::instance())
        detail::ModalStack<typename Manager::Traits>::HideAndRun(*m, view, std::move(callback));
}

template <class Manager, class View, class Index, class ParamsPtr>
View* ModalManager<Manager, View, Index, ParamsPtr>::Current() {
    auto m = Manager::instance();
    return m ? Manager::Traits::Current(*m).Get() : nullptr;
}

template <class Manager, class View, class Index, class ParamsPtr>
bool ModalManager<Manager, View, Index, ParamsPtr>::HasAny() {
    auto m = Manager::instance();
    if (!m) return false;
    detail::ModalStack<typename Manager::Traits>::Prune(*m);
    return !Manager::Traits::Stack(*m).empty();
}

template <class Manager, class View, class Index, class ParamsPtr>
const engine::Template* ModalManager<Manager, View, Index, ParamsPtr>::Prefab(Index id) {
    auto m = Manager::instance();
    return m ? detail::ModalStack<typename Manager::Traits>::GetPrefab(*m, id) : nullptr;
}

}  // namespace marblix
