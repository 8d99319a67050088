/*
 * Appends log lines to one in-memory list and echoes them to stderr. Info and Error both go
 * through Write, which holds the mutex for the append and the print alike, so one writer's line is
 * finished before the next begins.
 */
#include "platform/sys/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
constexpr std::size_t kMaxCaptured = 4096;
std::vector<LogLine>& Lines() {
    static std::vector<LogLine> lines;
    return lines;
}
// Start-up work runs beside the main thread (the data folder's write proof, loading libraries).
std::mutex& Guard() {
    static std::mutex m;
    return m;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
void Write(LogLevel level, std::string_view text) {
    const std::lock_guard<std::mutex> hold(Guard());
    auto& lines = Lines();
    // At 4096 lines the oldest 1024 go in one erase, leaving 3072 before the new line is added.
    // Dropping a quarter at once means the remaining lines are shifted once per 1024 writes, not
    // on each.
    if (lines.size() >= kMaxCaptured) lines.erase(lines.begin(), lines.begin() + kMaxCaptured / 4);
    lines.push_back({level, std::string(text)});
    if (Echo())
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[E]" : "[I]", static_cast<int>(text.size()),
                     text.data());
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::Captured() { return Lines(); }
void Log::ClearCaptured() {
    const std::lock_guard<std::mutex> hold(Guard());
    Lines().clear();
}
bool Log::Contains(std::string_view text) {
    for (const auto& l : Lines())
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
int Log::Count(std::string_view text) {
    int n = 0;
    for (const auto& l : Lines())
        if (l.text == text) ++n;
    return n;
}
void Log::SetEcho(bool toStderr) { Echo() = toStderr; }

}  // namespace engine
