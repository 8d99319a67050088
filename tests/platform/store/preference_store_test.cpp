#include "platform/store/preference_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/temp_folder.hpp"
#include "platform/sys/log.hpp"

namespace {
namespace fs = std::filesystem;
using engine::PreferenceStore;

// Counts only error lines that carry the store's tag, so errors logged by other code do not
// disturb the totals. The count covers what was captured since the last ClearCaptured.
int ErrorLines() {
    int n = 0;
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Error && line.text.find("[PreferenceStore]") != std::string::npos) ++n;
    return n;
}

using testsupport::ReadFile;
using testsupport::WriteFile;

// Looks at the top level of the folder only and matches by prefix, whatever follows it in the
// name.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("prefs.json.damaged-")) found.push_back(e.path());
    return found;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Echo is shared by the whole process, so TearDown has to turn it back on. Clearing the log
    // makes ErrorLines start from zero in each test.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearCaptured();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    testsupport::TempFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoANewStoreOnTheSameFolder) {
    // INT_MIN and INT_MAX are the edges of what is stored as an int; the values one step beyond
    // them are tested below as members of another type.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -7}, {"max", INT_MAX}, {"min", INT_MIN}};
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"lines", "first\nsecond\r\nthird\n"},
        {"quotes", "say \"hi\" \\ back\\slash\t{\"json\":[1,2]}"},
        {"unicode", "Zoë · 東京 · 🎲"},
        {"key with spaces \"and\" ünïcode", "value"},
    };
    {
        // This store is gone at the end of the block, so only the file can carry the values over.
        PreferenceStore store(folder.path());
        for (const auto& [k, v] : ints) store.SetInt(k, v);
        for (const auto& [k, v] : texts) store.SetString(k, v);
    }
    PreferenceStore reopened(folder.path());
    // The default 42 differs from every stored value. With the usual default of 0, losing the key
    // "zero" would go unnoticed.
    for (const auto& [k, v] : ints) EXPECT_EQ(reopened.GetInt(k, 42), v) << k;
    for (const auto& [k, v] : texts) EXPECT_EQ(reopened.GetString(k, "default"), v) << k;
    EXPECT_EQ(ErrorLines(), 0);
}

// An unusable text is kept under a dated key of its own before its key is written over: each
// different text once, however often it is kept, and never over an earlier copy.
TEST_F(PreferenceStoreTest, ADamagedTextIsKeptOnceUnderADatedKeyOfItsOwn) {
    PreferenceStore store(folder.path());
    const std::string first = store.KeepDamaged("SAVE_NORMAL", "|0:0:x");
    EXPECT_TRUE(first.starts_with("SAVE_NORMAL.damaged-")) << first;
    EXPECT_EQ(store.KeepDamaged("SAVE_NORMAL", "|0:0:x"), first) << "the same text is not copied again";
    const std::string second = store.KeepDamaged("SAVE_NORMAL", "another");
    EXPECT_NE(second, first) << "a different text gets its own key";
    EXPECT_EQ(store.KeepDamaged("playerData", "|0:0:x").rfind("playerData.damaged-", 0), 0u) << "per key";
    PreferenceStore reopened(folder.path());
    EXPECT_EQ(reopened.GetString(first), "|0:0:x");
    EXPECT_EQ(reopened.GetString(second), "another");
}

TEST_F(PreferenceStoreTest, EveryChangeIsOnDiskBeforeItReturns) {
    PreferenceStore store(folder.path());
    // Each call opens a new store and so reads the file as it is at that moment. The first store
    // stays alive throughout, which shows that a change needs neither a destructor nor an explicit
    // save to reach the disk.
    auto onDisk = [&] { return std::make_unique<PreferenceStore>(folder.path()); };

    store.SetInt("coins", 5);
    EXPECT_EQ(onDisk()->GetInt("coins"), 5);
    store.SetInt("coins", 6);
    EXPECT_EQ(onDisk()->GetInt("coins"), 6);
    store.SetString("coins", "now a text");  // a key may change type
    EXPECT_EQ(onDisk()->GetString("coins"), "now a text");
    store.SetString("name", "Ann");
    store.DeleteKey("coins");
    EXPECT_FALSE(onDisk()->HasKey("coins"));
    EXPECT_TRUE(onDisk()->HasKey("name"));
    store.DeleteAll();
    EXPECT_FALSE(onDisk()->HasKey("name"));
    // After all these writes no temporary and no copy set aside may remain in the folder.
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().filename(), "prefs.json") << "left behind: " << e.path();
}

TEST_F(PreferenceStoreTest, ABatchReachesTheDiskWholeWhenItEnds) {
    PreferenceStore store(folder.path());
    auto onDisk = [&] { return std::make_unique<PreferenceStore>(folder.path()); };
    store.SetString("SAVE_NORMAL", "old board");
    store.SetInt("usedGold", 10);
    {
        // From here on writes are held back until this scope ends, so the board and the gold reach
        // the disk together. Without that, a stop between the two calls could leave the new board
        // with the old gold.
        PreferenceStore::Batch turn(store);
        store.SetString("SAVE_NORMAL", "new board");
        {
            PreferenceStore::Batch inner(store);  // batches nest: only the outermost writes
            store.SetInt("usedGold", 6);
        }
        EXPECT_EQ(store.GetInt("usedGold"), 6) << "reads see the change at once";
        // The inner batch has ended but the outer one has not, so the disk still holds 10 while
        // the store already answers 6.
        const auto before = onDisk();
        EXPECT_EQ(before->GetString("SAVE_NORMAL"), "old board") << "nothing of the batch on disk yet";
        EXPECT_EQ(before->GetInt("usedGold"), 10);
    }
    const auto after = onDisk();
    EXPECT_EQ(after->GetString("SAVE_NORMAL"), "new board");
    EXPECT_EQ(after->GetInt("usedGold"), 6);
    { PreferenceStore::Batch idle(store); }  // an empty batch writes nothing and harms nothing
    EXPECT_EQ(onDisk()->GetInt("usedGold"), 6);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(PreferenceStoreTest, MembersOfAnotherTypeAreSkippedAndKept) {
    // All of these are valid JSON, but none is a text or a whole number that fits an int:
    // 2147483648 is INT_MAX + 1 and -2147483649 is INT_MIN - 1. Even "0.0" counts as another type,
    // although its value is whole.
    const std::vector<std::string> odd = {"0.0", "1.5", "true", "null", "2147483648", "-2147483649", "[]", "{\"x\":1}"};
    for (const auto& value : odd) {
        SCOPED_TRACE(value);
        // A new folder and a cleared log for each value keep the count of one error, and the
        // search for damaged copies, free of the previous round.
        testsupport::TempFolder dir;
        engine::Log::ClearCaptured();
        WriteFile(dir.path() / "prefs.json", "{\"usedGold\": 12, \"a\": " + value + ", \"TUTORIAL\": \"done\"}");

        PreferenceStore store(dir.path());
        EXPECT_EQ(store.GetInt("usedGold"), 12);
        EXPECT_EQ(store.GetString("TUTORIAL"), "done");
        // The caller's default comes back, not a conversion such as 1 for true or for 1.5.
        EXPECT_EQ(store.GetInt("a", -1), -1);
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(engine::Log::Contains("skipped key \"a\""));
        // One odd member does not make the whole file damaged, so its neighbours load and no copy
        // is set aside.
        EXPECT_TRUE(DamagedCopies(dir.path()).empty());

        // A later write keeps the odd member as it was.
        store.SetInt("usedGold", 13);
        auto doc = nlohmann::json::parse(ReadFile(dir.path() / "prefs.json"));
        // Compared as parsed JSON, so the layout of the file may change but the member's type and
        // value may not.
        EXPECT_EQ(doc["a"], nlohmann::json::parse(value));
        EXPECT_EQ(PreferenceStore(dir.path()).GetInt("usedGold"), 13);
        // Setting the key replaces it for good.
        store.SetInt("a", 5);
        EXPECT_EQ(PreferenceStore(dir.path()).GetInt("a"), 5);
    }
}

TEST_F(PreferenceStoreTest, UnreadableStoreIsLeftAloneAndNeverWrittenOver) {
    // A folder where the file should be cannot be read even by a superuser.
    fs::create_directory(folder.path() / "prefs.json");
    WriteFile(folder.path() / "prefs.json" / "inside", "kept");

    PreferenceStore store(folder.path());
    EXPECT_NE(store.LoadError(), "");
    EXPECT_EQ(ErrorLines(), 1);
    store.SetInt("usedGold", 3);
    // The value lives on in memory, marked as unsaved. A store that could not read the old
    // contents refuses to write, since saving would wipe out data it never saw.
    EXPECT_TRUE(store.HasUnsavedChanges());
    std::string why;
    EXPECT_FALSE(store.Save(&why));
    EXPECT_NE(why.find("could not be read"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(folder.path() / "prefs.json"));
    EXPECT_TRUE(DamagedCopies(folder.path()).empty());
}

TEST_F(PreferenceStoreTest, UnreadableFileWithoutPermissionIsNotDamaged) {
    WriteFile(folder.path() / "prefs.json", "{\"usedGold\": -1000}");
    ASSERT_EQ(::chmod((folder.path() / "prefs.json").c_str(), 0), 0);
    if (::access((folder.path() / "prefs.json").c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    PreferenceStore store(folder.path());
    EXPECT_NE(store.LoadError().find("Permission denied"), std::string::npos) << store.LoadError();
    // The folder itself is still writable, so replacing the file by a rename would succeed; only
    // the store's own refusal keeps -1000 in place.
    store.SetInt("usedGold", 0);
    EXPECT_TRUE(DamagedCopies(folder.path()).empty());
    ::chmod((folder.path() / "prefs.json").c_str(), 0600);
    EXPECT_EQ(ReadFile(folder.path() / "prefs.json"), "{\"usedGold\": -1000}");
}

TEST_F(PreferenceStoreTest, PlantedLinksAtTemporaryNamesAreNeverWrittenThrough) {
    const fs::path victim = folder.path() / "victim";
    WriteFile(victim, "precious");
    // Both links lead to victim, so opening either name for writing and following the link would
    // overwrite "precious". The second name has the form of a writer's temporary, with 1 in the
    // place of the process id.
    fs::create_symlink(victim, folder.path() / "prefs.json.tmp");
    fs::create_symlink(victim, folder.path() / "prefs.json.tmp-1-0000000000000000");

    PreferenceStore store(folder.path());
    store.SetInt("usedGold", 7);
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(PreferenceStore(folder.path()).GetInt("usedGold"), 7);
    // symlink_status examines the link itself without following it, so the answer does not depend
    // on victim.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "prefs.json.tmp")));
}

TEST_F(PreferenceStoreTest, SaveReportsWhetherTheFolderTakesWrites) {
    // Save creates the folder and the file even though no key was set, so it can be used to probe
    // whether values can be kept.
    PreferenceStore fine(folder.path() / "new");
    EXPECT_TRUE(fine.Save());
    EXPECT_TRUE(fs::exists(folder.path() / "new" / "prefs.json"));

    WriteFile(folder.path() / "a-file", "not a folder");
    // The path of the data folder is a regular file here, so nothing can be created below it.
    PreferenceStore blocked(folder.path() / "a-file");
    std::string why;
    EXPECT_FALSE(blocked.Save(&why));
    EXPECT_NE(why, "");
    // A failed save leaves the store marked as unsaved, even with no key set.
    EXPECT_TRUE(blocked.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, AbsentKeysAndWrongTypesAnswerTheDefault) {
    PreferenceStore store(folder.path());
    store.SetInt("number", 12);
    store.SetString("text", "12");

    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -3), -3);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(store.HasKey("missing"));

    EXPECT_EQ(store.GetInt("text", -1), -1);  // "12" is a text, not a number
    EXPECT_EQ(store.GetString("number", "dflt"), "dflt");
    // HasKey does not look at the type, so a key can exist while GetInt answers the default for
    // it.
    EXPECT_TRUE(store.HasKey("text"));
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    PreferenceStore store(folder.path() / "not-yet-created");
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(ErrorLines(), 0);
    store.SetInt("first", 1);  // the data folder is made on the first write
    EXPECT_EQ(PreferenceStore(folder.path() / "not-yet-created").GetInt("first"), 1);
}

TEST_F(PreferenceStoreTest, DamagedFileStartsEmptyAndIsKeptAside) {
    // In turn: cut off inside a string, binary bytes, an empty file, an array at the top level,
    // and an object without its closing brace. The explicit length 12 is needed because the second
    // starts with a zero byte, where a plain C string would end. The last one shows a readable
    // usedGold, yet nothing is salvaged from it.
    const std::vector<std::string> damaged = {
        "{\"usedGold\": 12, \"playerData\": \"{\\\"uu",  // torn mid-write
        std::string("\x00\x01\xff\xfe garbage", 12),    "", "[1, 2, 3]", "{\"usedGold\": 3",
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(::testing::PrintToString(content));
        testsupport::TempFolder dir;
        engine::Log::ClearCaptured();
        WriteFile(dir.path() / "prefs.json", content);

        PreferenceStore store(dir.path());
        EXPECT_FALSE(store.HasKey("usedGold"));
        EXPECT_EQ(ErrorLines(), 1);

        // The first write is the moment when the damaged bytes would be lost, so the copy is
        // looked for after it.
        store.SetInt("usedGold", 3);
        auto copies = DamagedCopies(dir.path());
        // ASSERT stops here, before copies[0] could be read from an empty list.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), content);
        EXPECT_EQ(PreferenceStore(dir.path()).GetInt("usedGold"), 3);
    }
}

TEST_F(PreferenceStoreTest, ReadOnlyFolderKeepsTheValueInMemory) {
    {
        // Puts a file with the value 1 in place while the folder still takes writes; the last
        // check needs it.
        PreferenceStore store(folder.path());
        store.SetInt("usedGold", 1);
    }
    // Mode 0500 leaves the right to read and enter but not to write, so prefs.json can be loaded
    // while no file can be created or renamed beside it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    if (::access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that ignore read-only folders";

    PreferenceStore store(folder.path());
    store.SetInt("usedGold", 2);
    EXPECT_EQ(store.GetInt("usedGold"), 2);
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(PreferenceStore(folder.path()).GetInt("usedGold"), 1);  // the old file is intact
}

TEST_F(PreferenceStoreTest, FailedWriteIsRetriedByTheNextChange) {
    // The data folder vanishing under us fails writes even for a superuser.
    const fs::path data = folder.path() / "data";
    PreferenceStore store(data);
    store.SetInt("a", 1);
    // The open store keeps its old path, where a plain file now stands, so its next write fails.
    fs::rename(data, folder.path() / "moved");
    WriteFile(data, "a file where the folder was");

    store.SetInt("b", 2);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_EQ(ErrorLines(), 1);

    // Undoing the swap brings back the file that holds only a; until the next write, b exists in
    // memory alone.
    fs::remove(data);
    fs::rename(folder.path() / "moved", data);
    store.SetInt("b", 2);  // same value again: must still reach the disk this time
    PreferenceStore reopened(data);
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, SharedStoreFollowsTheOpenedFolder) {
    PreferenceStore::OpenShared(folder.path()).SetString("TUTORIAL", "done");
    EXPECT_EQ(PreferenceStore::Shared().FilePath(), folder.path() / "prefs.json");
    // Opening the same folder again must not lose the value set through the first opening.
    PreferenceStore::OpenShared(folder.path());
    EXPECT_EQ(PreferenceStore::Shared().GetString("TUTORIAL"), "done");
    // The shared store is not tied to this scope, so it is closed by hand before the folder object
    // goes.
    PreferenceStore::CloseShared();
}

}  // namespace
