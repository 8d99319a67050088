#include "ui/dialog_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/content.hpp"
#include "platform/core/time.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"
#include "ui_probes.hpp"

using marblix::BaseDialog;
using marblix::DialogIndex;
using marblix::DialogManager;
using testsupport::TestWorld;
using uitest::Journal;
using uitest::ProbeDialog;

namespace {

class DialogManagerTest : public ::testing::Test {
protected:
    // The world is a member, so it already exists here. A test may register another template for
    // the same index afterwards to get a dialog with special behaviour.
    void SetUp() override {
        Journal().clear();
        uitest::UseDialogTemplate(DialogIndex::GameOver, uitest::BareDialog("A"));
        uitest::UseDialogTemplate(DialogIndex::RankingDialog, uitest::BareDialog("B"));
        engine::Log::ClearCaptured();
    }
    // Null when no dialog is open or the current one is not a probe.
    static ProbeDialog* Current() { return dynamic_cast<ProbeDialog*>(DialogManager::CurrentDialog()); }
    TestWorld tw;
};

}  // namespace

// Stays off the fixture, whose SetUp registers probe templates for two indexes, one of them
// GameOver, which is looked up here.
TEST(DialogManagerTemplates, EveryDialogTheGameOpensIsFoundUnderItsPath) {
    TestWorld tw;
    marblix::RegisterContent();  // the templates the game itself registers
    DialogManager::Place(tw.world());
    for (DialogIndex id : {DialogIndex::GameOver, DialogIndex::ShopDialog, DialogIndex::BombConfirm,
                           DialogIndex::SettingDialog, DialogIndex::LoadGameDialog})
        EXPECT_NE(DialogManager::GetDialogPrefabByIndex(id), nullptr) << marblix::ToString(id);
    EXPECT_EQ(DialogManager::GetDialogPrefabByIndex(DialogIndex::None), nullptr);
    engine::Log::ClearCaptured();
    // The loop above has already looked this one up, so the single line expected here shows that a
    // repeated lookup is logged as well.
    DialogManager::GetDialogPrefabByIndex(DialogIndex::ShopDialog);
    EXPECT_EQ(engine::Log::Count("[DialogManager] Load prefab Prefabs/GUI/Dialogs/ShopDialog"), 1);
}

TEST_F(DialogManagerTest, ShowWithoutATemplateLogsAndLeavesTheCurrentDialog) {
    DialogManager::instance()->Show(DialogIndex::GameOver);
    BaseDialog* a = DialogManager::CurrentDialog();
    ASSERT_NE(a, nullptr);
    // An identifier outside the table, and the two rows without a template.
    for (auto [id, line] : {std::pair{static_cast<DialogIndex>(999), "View prefab not found 999"},
                            std::pair{DialogIndex::BaseDialog, "View prefab not found BaseDialog"},
                            std::pair{DialogIndex::None, "View prefab not found None"}}) {
        engine::Log::ClearCaptured();
        DialogManager::instance()->Show(id);
        EXPECT_EQ(engine::Log::Count(line), 1) << line;
        EXPECT_EQ(DialogManager::CurrentDialog(), a);
        EXPECT_EQ(DialogManager::instance()->dialogStack.size(), 1u);
    }
}

TEST_F(DialogManagerTest, ShowingASecondDialogReplacesTheFirstAtOnceWithoutWalkOut) {
    DialogManager::instance()->Show(DialogIndex::GameOver);
    engine::GameObject* first = &DialogManager::CurrentDialog()->gameObject();
    engine::Handle<engine::GameObject> firstHandle(first);
    DialogManager::instance()->Show(DialogIndex::RankingDialog);
    EXPECT_FALSE(firstHandle);  // destroyed within the call
    ASSERT_EQ(DialogManager::instance()->dialogStack.size(), 1u);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::RankingDialog);
    EXPECT_EQ(Current()->tag, "B");
    EXPECT_EQ(&Current()->gameObject().parent()->transform(), &DialogManager::instance()->transform());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:init", "A:in", "B:init", "B:in"}));
}

TEST_F(DialogManagerTest, HidingTheOnlyDialogEmptiesTheStackOneFrameLater) {
    DialogManager::instance()->Show(DialogIndex::GameOver);
    DialogManager::Hide();
    // The walk-out spans a frame: still there and current meanwhile.
    EXPECT_TRUE(DialogManager::isHaveDialog());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
    tw.Step();
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::None);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(Journal().back(), "A:out");
    // Hiding with nothing shown does nothing and says nothing.
    engine::Log::ClearCaptured();
    DialogManager::Hide();
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(DialogManagerTest, WalkOutWaitsItsTimeInGameTime) {
    uitest::UseDialogTemplate(DialogIndex::ShopDialog,
                              uitest::BareDialog("Slow", [](ProbeDialog& d) { d.walkOutTime = 0.5f; }));
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    bool ran = false;
    DialogManager::HideAndRun(DialogManager::CurrentDialog(), [&] { ran = true; });
    tw.RunSeconds(0.4);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    EXPECT_FALSE(ran);
    engine::Time::SetTimeScale(0);  // paused: game time stands still, so does the walk-out
    tw.RunSeconds(1.0);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    engine::Time::SetTimeScale(1);
    tw.RunSeconds(0.15);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::None);
    EXPECT_TRUE(ran);
}

TEST_F(DialogManagerTest, HidingADialogThatIsNotCurrentLogsThreeLinesAndChangesNothing) {
    // Ranking's Initialize shows the game-over dialog first, which then lies below it.
    uitest::UseDialogTemplate(DialogIndex::RankingDialog, uitest::BareDialog("Outer", [](ProbeDialog& d) {
                                  d.onInitialize = [] { DialogManager::instance()->Show(DialogIndex::GameOver); };
                              }));
    DialogManager::instance()->Show(DialogIndex::RankingDialog);
    auto& stack = DialogManager::instance()->dialogStack;
    ASSERT_EQ(stack.size(), 2u);
    BaseDialog* gameOver = stack.front().Get();
    EXPECT_EQ(gameOver->dialogID, DialogIndex::GameOver);
    engine::Log::ClearCaptured();

    DialogManager::Hide(gameOver);
    tw.Step(2);
    std::vector<std::string> errors;
    for (const auto& l : engine::Log::Captured())
        if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
    EXPECT_EQ(errors, (std::vector<std::string>{"[DialogManager] Hide wrong dialog!!!", "Current dialog: RankingDialog",
                                                "Hide dialog: GameOver"}));
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::RankingDialog);
}

TEST_F(DialogManagerTest, HidingTheOuterDialogWalksTheInnerOneInAgainBeforeTheCallback) {
    uitest::UseDialogTemplate(DialogIndex::RankingDialog, uitest::BareDialog("Outer", [](ProbeDialog& d) {
                                  d.onInitialize = [] { DialogManager::instance()->Show(DialogIndex::GameOver); };
                              }));
    DialogManager::instance()->Show(DialogIndex::GameOver);  // replaced by the inner show below
    DialogManager::instance()->Show(DialogIndex::RankingDialog);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A:init", "A:in", "Outer:init", "A:init", "A:in", "Outer:in"}));
    Journal().clear();
    DialogManager::HideAndRun(DialogManager::CurrentDialog(), [] { Journal().push_back("callback"); });
    tw.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Outer:out", "A:in", "callback"}));
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
    EXPECT_EQ(Current()->walkIns, 2);
}

TEST_F(DialogManagerTest, ASecondHideDuringTheWalkOutDoesNotHideTwice) {
    DialogManager::instance()->Show(DialogIndex::GameOver);
    int callbacks = 0;
    BaseDialog* d = DialogManager::CurrentDialog();
    DialogManager::HideAndRun(d, [&] { ++callbacks; });
    DialogManager::HideAndRun(d, [&] { ++callbacks; });
    tw.Step(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "A:out"), 1);
}

TEST_F(DialogManagerTest, ListedTexturesAreReleasedAfterTheDialogCloses) {
    engine::SvgLibrary::Register("test_big_art",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                                 "<rect width='64' height='64' fill='#336699'/></svg>");
    uitest::UseDialogTemplate(
        DialogIndex::ShopDialog, uitest::BareDialog("Art", [](ProbeDialog& d) {
            d.texturesUnloadWhenDestroy.push_back(engine::SvgLibrary::Texture("test_big_art", 64, 64));
        }));
    const std::size_t before = engine::SvgLibrary::CachedCount();
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    std::weak_ptr<engine::Texture> art = DialogManager::CurrentDialog()->texturesUnloadWhenDestroy.at(0);
    ASSERT_FALSE(art.expired());
    EXPECT_EQ(engine::SvgLibrary::CachedCount(), before + 1);
    DialogManager::Hide();
    tw.Step(2);
    EXPECT_TRUE(art.expired());
    EXPECT_EQ(engine::SvgLibrary::CachedCount(), before);
}

// A screen size in pixels and the dialog scale expected on it.
struct FitCase {
    int width, height;
    float scale;
};
class DialogFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DialogFitTest, NarrowScreensShrinkTheDialog) {
    const FitCase c = GetParam();
    TestWorld tw(c.width, c.height);
    uitest::UseDialogTemplate(DialogIndex::GameOver, uitest::BareDialog("Fit"));
    DialogManager::instance()->Show(DialogIndex::GameOver);
    engine::Vec3 s = DialogManager::CurrentDialog()->transform().localScale;
    EXPECT_NEAR(s.x, c.scale, 1e-3);
    EXPECT_NEAR(s.y, c.scale, 1e-3);
    EXPECT_NEAR(s.z, c.scale, 1e-3);
}

// The expected scale is width / height divided by 0.5625, the ratio of 720 x 1280. So 1080 x 2160
// has ratio 0.5 and shrinks to about 0.889, while 1080 x 1500 has 0.72 and grows to 1.28. The 1536
// x 2048 screen, at 0.75, is expected to stay at 1, so the scale does not simply rise with the
// ratio.
INSTANTIATE_TEST_SUITE_P(Screens, DialogFitTest,
                         ::testing::Values(FitCase{720, 1280, 1.0f}, FitCase{1080, 2160, 0.5f / 0.5625f},
                                           FitCase{1536, 2048, 1.0f}, FitCase{1080, 1500, 0.72f / 0.5625f}));
