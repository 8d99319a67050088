#pragma once
// The UI layer a manager's dialogs or popups are drawn on: a full-screen canvas with its own order.

namespace engine {
class GameObject;
}

namespace marblix {

void MakeModalLayer(engine::GameObject& obj, int sortingOrder);

}  // namespace marblix
