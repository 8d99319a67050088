#pragma once
// One running game per data folder: an exclusive advisory lock (flock) on <folder>/lock, held for the
// life of the object. The kernel drops it when the process ends however it ends, so a killed game never
// leaves the folder locked.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Outcome {
        Locked,      // ours until this object goes
        InUse,       // another process holds it
        Unavailable  // the folder or the lock file cannot be made or opened (see error())
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Makes the folder if needed, then takes the lock without waiting.
    Outcome Acquire(const std::filesystem::path& folder);
    const std::string& error() const { return error_; }

    static constexpr const char* kFileName = "lock";

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
