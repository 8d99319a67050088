#include "platform/sys/system_random.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {
bool FromGetrandom(std::span<std::uint8_t> out_) {
    std::size_t done = 0;
    while (done < out_.size()) {
#if defined(__EMSCRIPTEN__)
        // The browser's crypto.getRandomValues, 256 bytes at most per call.
        const std::size_t n = std::min<std::size_t>(out_.size() - done, 256);
        if (getentropy(out_.data() + done, n) != 0) return false;
        done += n;
#else
        const ssize_t n = getrandom(out_.data() + done, out_.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
#endif
    }
    return true;
}

// Kernels before 3.17 have no getrandom; their /dev/urandom is the same source.
bool FromUrandom(std::span<std::uint8_t> out_) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < out_.size()) {
        const ssize_t n = ::read(fd, out_.data() + done, out_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return done == out_.size();
}
}  // namespace

bool FillSystemRandom(std::span<std::uint8_t> out_) { return FromGetrandom(out_) || FromUrandom(out_); }

}  // namespace engine
