/*
 * Builds the invitation from a score and an address; the caller passes the address in, so
 * InviteText itself reads no setting.
 */
#include "screens/invite_text.hpp"

#include "platform/sys/settings.hpp"

namespace marblix {

std::string AppUrl() { return engine::Settings::Shared().Get("app.store_url", kDefaultAppUrl); }

std::string InviteText(int normalBestScore, const std::string& appUrl) {
    return "I scored " + std::to_string(normalBestScore) +
           " points at a Prismora: Marblix game  which recalls the memory of your childhood! Check it out on the "
           "CH Play. \n " +
           appUrl;
}

}  // namespace marblix
