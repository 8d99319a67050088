#include "presentation/move_hints.hpp"

#include "platform/store/preference_store.hpp"

namespace marblix {

bool MoveHintsEnabled() { return engine::PreferenceStore::Shared().GetInt(kMoveHintsKey, 1) != 0; }
void SetMoveHintsEnabled(bool on_) { engine::PreferenceStore::Shared().SetInt(kMoveHintsKey, on_ ? 1 : 0); }

}  // namespace marblix
