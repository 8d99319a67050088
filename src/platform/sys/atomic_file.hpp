#pragma once
// Small files written whole or not at all, and read with a size limit.
//
// A write goes to a fresh temporary file beside the target (unique name, created exclusively and never
// through a symbolic link), is flushed to disk and renamed over the target, then the folder is flushed,
// so a crash leaves either the old or the new content. Temporaries left behind by a killed process are
// removed by RemoveStaleTemporaries.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string* error);

enum class ReadOutcome {
    Ok,       // `out` holds the whole file
    Missing,  // no such file (or a parent is not a folder)
    Failed,   // exists but cannot be read: permission, I/O error, not a regular file, too large
};
// Reads a regular file of at most maxBytes. Never blocks on a pipe or device; never reads one either.
ReadOutcome ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                          std::string* error);

// Deletes temporaries of `file` whose writing process is gone.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// "20261225T043000Z": the current UTC time, for names of kept copies.
std::string UtcStamp();

// `base` + "." + "damaged-" + time, with "-2", "-3" ... when taken: where to keep an unreadable copy.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& base);

}  // namespace engine
