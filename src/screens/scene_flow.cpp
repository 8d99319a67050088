#include "screens/scene_flow.hpp"

#include "data/data_manager.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/transform.hpp"
#include "social/ads_manager.hpp"
#include "ui/screen_fit.hpp"
#include "ui/transition_view.hpp"

namespace marblix {

std::string ModeSceneName(GameMode mode_) { return mode_ == GameMode::Arcade ? "Arcade" : "Normal"; }

bool IsHomeScene() { return engine::SceneManager::ActiveSceneName() == kHomeSceneName; }

void TransitionToScene(const std::string& sceneName_, bool withInterstitial_) {
    auto view = TransitionView::instance();
    if (!view) return;
    view->LoadView(
        [sceneName_, withInterstitial_] {
            engine::SceneManager::LoadScene(sceneName_);
            if (withInterstitial_)
                if (auto ads = AdsManager::instance()) ads->ShowInterstitial();
        },
        nullptr, false);
}

void ReloadActiveScene() { TransitionToScene(engine::SceneManager::ActiveSceneName()); }

void ApplyPlaySceneScale(engine::Transform& t) {
    if (IsHomeScene()) return;
    const float aspect = LayoutAspect();
    if (aspect <= 0) return;
    const float s = kDesignAspect / aspect;
    t.localScale = {s, s, s};
}

void UpdatePlayerDataOnServer(DataManager* record_, GameMode mode_, int best_) {
    if (record_) record_->UpdatePlayerDataOnServer(mode_, best_);
}

}  // namespace marblix
