// A browser page starts no programs.
#include "platform/sys/detached_child.hpp"

namespace engine {

pid_t StartDetachedChild(const std::vector<std::string>&, std::string* why_) {
    if (why_) *why_ = "a page cannot start programs";
    return -1;
}

}  // namespace engine
