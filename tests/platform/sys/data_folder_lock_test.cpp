/*
 * Checks two guards at process level: a lock that gives a data folder to one holder at a time, and
 * handlers that turn termination signals into a request to quit. The lock is freed when its object
 * is destroyed, so the first test steers ownership by scope. The signal test works in forked
 * children that report through their exit status.
 */
#include "platform/sys/data_folder_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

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
