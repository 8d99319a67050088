// Art kept between starts: found again at the same size, never trusted when damaged.
#include "platform/render/art_cache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Gives each test a folder of its own. ArtCache keeps the folder as static state, so it has to be
// set before and cleared after every test.
class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("marblix-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, which could otherwise be found as a valid
        // entry.
        std::filesystem::remove_all(dir_);
        ArtCache::SetFolder(dir_.string());
    }
    void TearDown() override {
        // Switches the cache off before its folder disappears.
        ArtCache::SetFolder("");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

const char* kArt = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='4' height='4'/></svg>";

// Four bytes per pixel, so 6 x 5 gives 120 bytes. The multiples of 7 differ from byte to byte,
// which makes shifted or swapped data unequal.
std::vector<std::uint8_t> Pixels(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7);
    return px;
}

TEST_F(ArtCacheTest, KeptPixelsComeBackForTheSameArtAndSizeOnly) {
    auto px = Pixels(6, 5);
    ASSERT_TRUE(ArtCache::Store(kArt, 6, 5, px));
    auto back = ArtCache::Load(kArt, 6, 5);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, px);
    // 5 x 6 needs the same 120 bytes as 6 x 5, so the byte count alone could not tell them apart.
    EXPECT_FALSE(ArtCache::Load(kArt, 5, 6).has_value());                     // another scale
    EXPECT_FALSE(ArtCache::Load(std::string(kArt) + " ", 6, 5).has_value());  // the art changed
    // 16 bytes are offered where 6 x 5 needs 120, and the store must refuse.
    EXPECT_FALSE(ArtCache::Store(kArt, 6, 5, Pixels(2, 2)));                  // wrong size to keep
}

TEST_F(ArtCacheTest, ADamagedEntryIsDroppedNotShown) {
    struct Damage {
        const char* what;
        void (*apply)(const std::string& path);
    };
    const Damage damages[] = {
        {"one pixel flipped",
         [](const std::string& p) {
             // Opening for both reading and writing keeps the existing content; writing alone
             // would empty the file.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(40);
             // Replaces one byte and leaves the length as it was, so a check of the file size
             // would not notice.
             f.put('\x5A');
         }},
        {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 50); }},
        {"grown", [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "junk"; }},
        {"not ours", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "hello"; }},
    };
    for (const auto& d : damages) {
        // Stored anew for each kind of damage, since the previous round's failed load removed the
        // entry.
        ASSERT_TRUE(ArtCache::Store(kArt, 6, 5, Pixels(6, 5))) << d.what;
        const std::string path = ArtCache::EntryPath(kArt, 6, 5);
        d.apply(path);
        EXPECT_FALSE(ArtCache::Load(kArt, 6, 5).has_value()) << d.what;
        // A damaged file left in place would fail again on each later start.
        EXPECT_FALSE(std::filesystem::exists(path)) << d.what << ": removed so it is rebuilt";
    }
}

TEST_F(ArtCacheTest, OffWithoutAFolder) {
    ArtCache::SetFolder("");
    // Without a folder both calls report failure quietly, so callers need no separate check for a
    // cache that is off.
    EXPECT_FALSE(ArtCache::Store(kArt, 6, 5, Pixels(6, 5)));
    EXPECT_FALSE(ArtCache::Load(kArt, 6, 5).has_value());
}

}  // namespace
}  // namespace engine
