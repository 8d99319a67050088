#include "platform/sys/url_launcher.hpp"

#include "platform/sys/detached_child.hpp"
#include "platform/sys/log.hpp"

namespace engine {

void LaunchBrowser(const std::string& url) {
    std::string why;
    if (StartDetachedChild({"xdg-open", url}, &why) < 0) Log::Error("OpenURL ---> " + why);
}

}  // namespace engine
