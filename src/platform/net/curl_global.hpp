#pragma once
// libcurl's process-wide set-up, done once for every client.
#include <string>

namespace engine {

// Initialises libcurl on first use (thread-safe); afterwards only reports the outcome.
// Returns an empty text on success, otherwise why libcurl could not start.
const std::string& EnsureCurlGlobalInit();

}  // namespace engine
