#pragma once
// Templates of the social windows: the info popup and the social login dialog.
namespace marblix {

void RegisterSocialTemplates();

}  // namespace marblix
