#pragma once
// The HUD's score display: a row of digit wheels; `scoreView` is the ones wheel, the start of the chain.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "presentation/infinite_scoll_view.hpp"

namespace marblix {

class ScoreBoard : public engine::Component {
public:
    engine::Handle<InfiniteScollView> scoreView;

    // The number the wheels show now, read from the ones wheel upwards (a rolling wheel counts with
    // the digit in its window).
    int ShownScore() const;
};

}  // namespace marblix
