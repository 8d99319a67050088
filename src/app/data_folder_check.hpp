#pragma once
// At start: takes the data folder for this run and tells whether the game can keep what the player
// earns there. A problem comes with a title and a text for the player, said before anything is played.
#include <string>

#include "platform/sys/data_folder_lock.hpp"

namespace marblix {

struct DataFolderProblem {
    enum class Kind { None, InUse, Unreadable, Unwritable };
    Kind kind = Kind::None;
    std::string title;
    std::string text;
    // Playing on loses nothing already kept (the folder only refuses new writes).
    bool canPlayWithoutSaving() const { return kind == Kind::Unwritable; }
    explicit operator bool() const { return kind != Kind::None; }
};

// Locks `folder` (held by `lock` for the run) and opens the shared preference store on it; when another
// game holds the folder, the store stays in memory and the folder is not touched.
DataFolderProblem OpenDataFolder(const std::string& folder, engine::DataFolderLock& lock);

// After OpenDataFolder found no problem: a real write of the store proves the folder takes writes now.
// It waits on the disk (a file flushed, renamed, the folder flushed: 5-15 ms), so the game runs it
// beside opening its window; nothing else may use the store until it returns.
DataFolderProblem ProveDataFolderWritable(const std::string& folder);

}  // namespace marblix
