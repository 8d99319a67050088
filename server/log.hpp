#pragma once
// The service's log on stderr: one line per event, each starting with the UTC time.
#include <string>

namespace marblix_service {

// Written at once: start, stop, errors.
void LogLine(const std::string& text);
// Request lines are many: they are gathered and written a few times a second (and at exit), so
// that thousands of requests a second do not queue on one stream.
void LogRequestLine(const std::string& text);
void FlushLog();

}  // namespace marblix_service
