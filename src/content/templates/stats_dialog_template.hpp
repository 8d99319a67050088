#pragma once
// The template of the statistics page (Home's INFO, `--scene Stats`).
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterStatsDialogTemplate();

}  // namespace marblix
