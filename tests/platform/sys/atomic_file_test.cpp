#include "platform/sys/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using engine::ReadOutcome;

TEST(AtomicFile, ReadRefusesWhatIsNotASmallRegularFile) {
    testsupport::TempFolder dir;
    const fs::path fifo = dir.path() / "fifo";
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir.path() / "big") << std::string(2048, 'x');
    std::ofstream(dir.path() / "small") << "hello";
    struct Case {
        fs::path file;
        ReadOutcome outcome;
        const char* why;
    };
    // /dev/zero never ends, so its type has to be checked before reading. A path below a regular
    // file counts as missing, just like a name that is not there.
    const Case cases[] = {
        {"/dev/zero", ReadOutcome::Failed, "not a regular file"},
        {fifo, ReadOutcome::Failed, "not a regular file"},  // must not block either
        {dir.path(), ReadOutcome::Failed, "not a regular file"},
        {dir.path() / "big", ReadOutcome::Failed, "larger than 1024 bytes"},
        {dir.path() / "missing", ReadOutcome::Missing, ""},
        {dir.path() / "small" / "below-a-file", ReadOutcome::Missing, ""},
        {dir.path() / "small", ReadOutcome::Ok, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string out, why;
        // The limit of 1024 lies between the 2048 bytes of big and the 5 of small.
        EXPECT_EQ(engine::ReadSmallFile(c.file, 1024, out, &why), c.outcome);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        if (c.outcome == ReadOutcome::Ok) {
            EXPECT_EQ(out, "hello");
        }
    }
}

TEST(AtomicFile, WriteReplacesWholeAndLeavesNoTemporary) {
    testsupport::TempFolder dir;
    const fs::path file = dir.path() / "f";
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, "one", &error)) << error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, "two", &error)) << error;
    std::string out;
    EXPECT_EQ(engine::ReadSmallFile(file, 100, out, nullptr), ReadOutcome::Ok);
    EXPECT_EQ(out, "two");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    // Only f itself may remain; a leftover temporary would make this 2.
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(engine::WriteFileAtomically(dir.path() / "no-folder" / "f", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(AtomicFile, LeftoversOfDeadWritersAreRemoved) {
    testsupport::TempFolder dir;
    const fs::path file = dir.path() / "prefs.json";
    // pid 1 is alive (init; for a user other than root, a live process that is not ours to signal); a
    // pid beyond the kernel's limit never is.
    std::ofstream(dir.path() / "prefs.json.tmp-1-abc") << "live writer";
    std::ofstream(dir.path() / "prefs.json.tmp-99999999-abc") << "dead writer";
    // The same dead process id under another base name: only temporaries of the file passed in may
    // go.
    std::ofstream(dir.path() / "other.tmp-99999999-abc") << "not ours";
    engine::RemoveStaleTemporaries(file);
    EXPECT_TRUE(fs::exists(dir.path() / "prefs.json.tmp-1-abc"));
    EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp-99999999-abc"));
    EXPECT_TRUE(fs::exists(dir.path() / "other.tmp-99999999-abc"));
}

}  // namespace
