#include "platform/sys/atomic_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp-";

// The error number is passed in rather than read from errno, so callers can save it before a close
// or unlink changes it.
std::string ErrnoText(std::string_view what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// <file>.tmp-<pid>-<random>: the pid lets a later run tell a dead writer's leftovers from a live one's.
fs::path TempNameFor(const fs::path& file) {
    // Two calls within one second still get different names: the serial differs, and multiplying
    // by an odd constant modulo 2^64 maps different serials to different values.
    static std::atomic<unsigned> serial{0};
    static const std::uint64_t salt = std::random_device{}();
    std::uint64_t mix =
        salt ^ (std::uint64_t{serial++} * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(::time(nullptr));
    // Room to spare: at most 20 characters for a 64-bit long, a dash, 16 hex digits and the
    // terminator make 38.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%ld-%016llx", static_cast<long>(::getpid()), static_cast<unsigned long long>(mix));
    fs::path tmp = file;
    tmp += std::string(kTempMark) + buf;
    return tmp;
}

// One write may take fewer bytes than offered, hence the loop: if 4096 of 10000 are taken, the
// pointer moves on by 4096 and 5904 remain. On failure errno is left for the caller to report.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view text, std::string* error) {
    fs::path tmp;
    int fd = -1;
    // Just a name collision is worth another try. Other errors, such as a missing folder, would
    // meet the next name too, so the loop stops with errno still describing the cause.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmp = TempNameFor(file);
        // The mode travels with the rename, so the target ends up with no access for group or
        // others, whatever mode the old file had.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create", tmp, errno));
        return false;
    }
    // Copies errno first, because close and unlink may overwrite it. An fd of -1 means the
    // descriptor is already closed.
    auto fail = [&](std::string_view what) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        SetError(error, ErrnoText(what, tmp, err));
        return false;
    };
    if (!WriteAll(fd, text)) return fail("cannot write");
    // Must come before the rename; otherwise the new name could reach the disk ahead of the data,
    // and a crash could leave an empty or partial file under it.
    if (::fsync(fd) != 0) return fail("cannot flush");
    int closed = ::close(fd);
    // Cleared before the result is checked so that fail does not close the same number twice; it
    // may already belong to another open file.
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        SetError(error, ErrnoText("cannot replace", file, err));
        return false;
    }
    // Make the rename itself durable.
    fs::path folder = file.parent_path();
    // A bare name such as "prefs.json" has an empty parent path, which open would reject.
    if (folder.empty()) folder = ".";
    // The new content already stands under its final name, so the outcome of this flush does not
    // change the result.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Type and size are checked on the open descriptor, not the path, so the file examined is the one
// read. `out` is untouched until those checks pass, but may hold partial text after a failure
// during reading. Missing leaves `error` unset.
ReadOutcome ReadSmallFile(const fs::path& file, std::size_t maxBytes, std::string& out, std::string* error) {
    // Non-blocking open: a pipe planted under the name must not hang us.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) return ReadOutcome::Missing;
        SetError(error, ErrnoText("cannot read", file, err));
        return ReadOutcome::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        SetError(error, ErrnoText("cannot read", file, err));
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        SetError(error, "cannot read " + file.string() + ": not a regular file");
        return ReadOutcome::Failed;
    }
    // The limit itself is allowed: with 4096, a file of 4096 bytes is read and one of 4097 is
    // refused.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        SetError(error, "cannot read " + file.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
        return ReadOutcome::Failed;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            SetError(error, ErrnoText("cannot read", file, err));
            return ReadOutcome::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {  // grew while we read it
            ::close(fd);
            SetError(error, "cannot read " + file.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
            return ReadOutcome::Failed;
        }
    }
    ::close(fd);
    return ReadOutcome::Ok;
}

namespace {
// Whether the process that named a temporary after itself still runs. A process of another user
// answers EPERM: it is there, only not ours to signal.
bool WriterAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }
}  // namespace

void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTempMark);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid == ::getpid() || (pid > 0 && WriterAlive(static_cast<pid_t>(pid)))) continue;
        ::unlink(it->path().c_str());  // removes a planted link itself, never its target
    }
    // The fixed name older versions used.
    fs::path legacy = file;
    legacy += ".tmp";
    struct stat st {};
    if (::lstat(legacy.c_str(), &st) == 0) ::unlink(legacy.c_str());
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Picks a name but creates nothing. symlink_status looks at a link itself, so even a dangling link
// counts as taken. A second copy within the same second gets "-2".
fs::path DamagedCopyPath(const fs::path& base) {
    const std::string stem = base.string() + ".damaged-" + UtcStamp();
    fs::path aside = stem;
    std::error_code ec;
    for (int n = 2; n < 10000; ++n) {
        auto type = fs::symlink_status(aside, ec).type();
        if (type == fs::file_type::not_found || type == fs::file_type::none) break;
        aside = stem + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace engine
