#include "platform/sys/data_folder_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/device.hpp"
#include "platform/sys/quit_signals.hpp"
#include "support/temp_folder.hpp"

namespace {
using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndFreedWhenTheHolderGoes) {
    testsupport::TempFolder dir;
    const auto folder = dir.path() / "data";
    {
        DataFolderLock first;
        ASSERT_EQ(first.Acquire(folder), DataFolderLock::Outcome::Locked) << first.error();
        // Both locks live in one process, so a lock kind that is granted per process, such as
        // classic fcntl record locks, would not pass here.
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder), DataFolderLock::Outcome::InUse);
        EXPECT_NE(second.error().find(folder.string()), std::string::npos);
    }
    DataFolderLock later;
    EXPECT_EQ(later.Acquire(folder), DataFolderLock::Outcome::Locked) << later.error();
}

TEST(DataFolderLock, AFileWhereTheFolderShouldBeIsUnavailable) {
    testsupport::TempFolder dir;
    std::ofstream(dir.path() / "file") << "x";
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(dir.path() / "file"), DataFolderLock::Outcome::Unavailable);
    EXPECT_NE(lock.error(), "");
}

// A folder the player may not write says so: permission denied, not a missing file. Run in a child
// that is an ordinary user (root writes anywhere), so the answer is the same for root and for users.
TEST(DataFolderLock, AReadOnlyFolderIsUnavailableForWantOfPermission) {
    testsupport::TempFolder dir;
    const auto folder = dir.path() / "data";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
        DataFolderLock lock;
        const bool unavailable = lock.Acquire(folder) == DataFolderLock::Outcome::Unavailable;
        const bool why = lock.error().find("Permission denied") != std::string::npos;
        _exit(unavailable && why ? 0 : unavailable ? 2 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the lock was taken, 2: the wrong reason, 3: could not drop root";
}

TEST(QuitSignals, EachOfThemAsksForAQuitInsteadOfKilling) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        // In a child, so this process keeps its own handlers and quit flag.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::InstallQuitSignals();
            ::raise(sig);
            // _exit leaves without running the exit handlers and buffer flushes inherited from the
            // parent.
            _exit(engine::Application::quitRequested() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
