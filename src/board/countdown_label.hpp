#pragma once
// The Arcade countdown in numbers: the whole seconds left on the bar, red in the last ten, and a
// "+5 s" that rises from it whenever a line gives time back.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace marblix {

class ArcadeTimer;

class CountdownLabel : public engine::Component {
public:
    static constexpr float kWarnSeconds = 10;
    static constexpr float kRiseSeconds = 0.9f;
    static constexpr float kRiseHeight = 56;  // design pixels

    engine::Handle<engine::Text> seconds;  // the number on the bar
    engine::Handle<engine::Image> fill;    // the bar, tinted with the number
    engine::Handle<ArcadeTimer> timer;     // the clock it reads (set by the play scene's builder)

    void Start() override;
    void Update() override;

    int shownSeconds() const { return _shown; }
    bool warning() const { return _warning; }

private:
    void Show(float remaining_);
    void RiseBonus(int seconds_);
    int _shown = -1;
    bool _warning = false;
    float _lastRemaining = -1;
};

}  // namespace marblix
