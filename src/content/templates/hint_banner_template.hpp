#pragma once
// The play screen's hint line: a dark pill with one line of text and a small button for a remedy.
namespace engine {
class GameObject;
}

namespace marblix {

class HintBanner;

// Hangs the hint just above `bar`'s top edge (the item bar), hidden until a hint shows.
HintBanner* BuildHintBanner(engine::GameObject* bar);

}  // namespace marblix
