#include "platform/sys/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec && !std::filesystem::is_directory(folder)) {
        error_ = "cannot make the folder " + folder.string() + ": " + ec.message();
        return Outcome::Unavailable;
    }
    const std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    int openError = errno;
    // A read-only folder may still hold the lock file from earlier runs; a shared-nothing lock works on it.
    if (fd < 0 && (openError == EACCES || openError == EROFS)) {
        fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // No lock file from earlier: the folder's refusal is the reason, not the missing file.
        if (fd < 0 && errno != ENOENT) openError = errno;
    }
    if (fd < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(openError);
        return Outcome::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error_ = "another game is using " + folder.string();
            return Outcome::InUse;
        }
        error_ = "cannot lock " + file.string() + ": " + std::strerror(err);
        return Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Locked;
}

}  // namespace engine
