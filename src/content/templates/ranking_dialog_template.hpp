#pragma once
// Template of the ranking dialog and of its rows.
namespace marblix {

// Path of the row template, below the GUI prefab folder.
inline constexpr const char* kRankingItemTemplatePath = "Items/RankingItem";

void RegisterRankingDialogTemplate();

}  // namespace marblix
