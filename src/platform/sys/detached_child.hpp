#pragma once
// Starts another program and lets it run on its own: no shell between (every argument reaches it as
// given), no wait, and no zombie left when it ends, for it is reaped by a thread kept for that.
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

// args_[0] is looked up on PATH. The child's process id, or -1 (with why_ set) when it cannot start.
pid_t StartDetachedChild(const std::vector<std::string>& args_, std::string* why_ = nullptr);

}  // namespace engine
