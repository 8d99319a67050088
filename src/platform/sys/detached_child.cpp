#include "platform/sys/detached_child.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace engine {

pid_t StartDetachedChild(const std::vector<std::string>& args_, std::string* why_) {
    if (args_.empty()) {
        if (why_) *why_ = "no program named";
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& a : args_) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // posix_spawn, not fork: the game runs threads, and a forked copy of it may hold their locks.
    // The child starts with no signal blocked and the usual dispositions, whatever the game set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (error != 0) {
        if (why_) *why_ = "cannot start " + args_[0] + ": " + std::strerror(error);
        return -1;
    }
    // The reaper waits as long as the child runs (a browser started in the foreground may stay for
    // hours) and ends with it.
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the child still runs, and is reaped if it has already ended.
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
    return pid;
}

}  // namespace engine
