#pragma once
// The templates of the shop dialog and of its purchase confirmation popup.
namespace marblix {

// Registers both under their resource paths below "Prefabs/GUI/"; later calls do nothing.
void RegisterShopTemplates();

}  // namespace marblix
