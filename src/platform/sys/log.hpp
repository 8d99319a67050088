#pragma once
// The engine log: information and error lines to stderr, also kept in memory so tests can read them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // In-memory capture (bounded): the newest lines, oldest first.
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view text);  // any captured line containing text
    static int Count(std::string_view text);      // captured lines equal to text
    static void SetEcho(bool toStderr);           // tests silence stderr
};

}  // namespace engine
