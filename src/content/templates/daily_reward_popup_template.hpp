#pragma once
// The template of Home's daily reward notice.
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterDailyRewardPopupTemplate();

}  // namespace marblix
