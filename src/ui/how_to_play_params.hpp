#pragma once
// How the how-to-play pages were opened, which decides what follows their last page and their
// close: from Home (the rules' demonstration is offered), from the pause menu (closing brings the
// pause menu back) or as the card at the end of the guided game (closing lets play go on).
#include "ui/dialog_params.hpp"

namespace marblix {

enum class HowToPlayOpening { FromHome, FromPause, AfterGuidedGame };

struct HowToPlayParams : DialogParams {
    explicit HowToPlayParams(HowToPlayOpening opening_) : opening(opening_) {}
    HowToPlayOpening opening;
};

// The store key that says the card at the end of the guided game was shown (it shows once).
inline constexpr const char* kRulesCardShownKey = "RULES_CARD_SHOWN";

}  // namespace marblix
