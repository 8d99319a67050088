#pragma once
// A short line on the play screen saying why something did not happen ("No way through"), with an
// optional button that leads to the remedy (the shop). It shows for a moment, then fades; a new hint
// replaces the one showing.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace marblix {

class HintBanner : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kShowWithActionSeconds = 3.0f;                // time to reach the button
    static constexpr float kTextInset = 20, kTextInsetWithAction = 150;  // design pixels

    engine::Handle<engine::Text> label;
    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<engine::Button> action;  // hidden unless a hint brings one
    engine::Handle<engine::Text> actionLabel;

    void OnDestroy() override;

    void Show(std::string_view text_, std::string_view actionText_ = {}, std::function<void()> onAction_ = {});
    void Hide();
    // The action button was pressed: the remedy runs and the hint goes.
    void OnAction();

    bool visible() const;
    const std::string& shownText() const;

private:
    std::function<void()> _onAction;
    engine::TweenRef _fade;
};

}  // namespace marblix
