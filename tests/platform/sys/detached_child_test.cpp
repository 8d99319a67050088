#include "platform/sys/detached_child.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;

// Waits (10 s at most) for cond; whether it came true.
template <class Cond>
bool Eventually(Cond cond) {
    for (int i = 0; i < 1000; ++i) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return cond();
}

// A child that has ended and not been reaped stays in the process table as a zombie; a reaped one
// leaves no trace there.
TEST(DetachedChild, EndedChildrenLeaveNoZombie) {
    std::vector<pid_t> children;
    for (int i = 0; i < 3; ++i) {
        const pid_t pid = engine::StartDetachedChild({"true"});
        ASSERT_GT(pid, 0);
        children.push_back(pid);
    }
    for (pid_t pid : children)
        EXPECT_TRUE(Eventually([pid] { return !fs::exists("/proc/" + std::to_string(pid)); }))
            << "child " << pid << " is still in the process table";
}

// No shell between: characters a shell would act on arrive as they were given.
TEST(DetachedChild, ArgumentsArriveAsGiven) {
    testsupport::TempFolder dir;
    const fs::path out = dir.path() / "arg";
    const std::string arg = "https://example.org/a b?x=1&y='2';$(touch nope)`id` \"q\"";
    ASSERT_GT(engine::StartDetachedChild(
                  {"sh", "-c", "printf %s \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"", "sh", arg, out.string()}),
              0);
    ASSERT_TRUE(Eventually([&] { return fs::exists(out); }));
    EXPECT_EQ(testsupport::ReadFile(out), arg);
    EXPECT_FALSE(fs::exists("nope"));
}

TEST(DetachedChild, AProgramThatIsNotThereIsReported) {
    std::string why;
    EXPECT_EQ(engine::StartDetachedChild({"marblix-no-such-program"}, &why), -1);
    EXPECT_NE(why.find("marblix-no-such-program"), std::string::npos) << why;
    EXPECT_EQ(engine::StartDetachedChild({}, &why), -1);
    EXPECT_FALSE(why.empty());
}

}  // namespace
