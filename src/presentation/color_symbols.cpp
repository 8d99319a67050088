/*
 * Reads and writes the symbol switch directly in the preference store, so no copy can go stale.
 */
#include "presentation/color_symbols.hpp"

#include "platform/store/preference_store.hpp"

namespace marblix {

bool ColorSymbolsEnabled() { return engine::PreferenceStore::Shared().GetInt(kColorSymbolsKey, 0) != 0; }
void SetColorSymbolsEnabled(bool on_) { engine::PreferenceStore::Shared().SetInt(kColorSymbolsKey, on_ ? 1 : 0); }

}  // namespace marblix
