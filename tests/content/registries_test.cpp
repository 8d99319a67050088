// The registries are tables: a dialog, a popup and an effect are each one row. Walking the rows
// catches a row whose template was never registered, a name or path given twice, and an
// identifier without its row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content.hpp"
#include "content/templates/board_templates.hpp"
#include "content/templates/power_item_table.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "presentation/gui_manager_main.hpp"
#include "presentation/resources_manager.hpp"
#include "support/test_world.hpp"
#include "rules/power_item_rules.hpp"
#include "ui/base_dialog.hpp"
#include "ui/base_popup.hpp"
#include "ui/dialog_index.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_index.hpp"
#include "ui/popup_manager.hpp"
#include "ui/template_folder.hpp"

namespace marblix {
namespace {

using testsupport::TestWorld;

class RegistriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContent();
        tw.LoadScene("Normal");
        tw.Step(2);
    }
    TestWorld tw;
};

// The rows' identifiers, names and paths, each once; ToString and the path lookup read the row.
template <class Row, class Table>
void ExpectRowsOnce(const Table& table, int& withTemplate) {
    std::set<int> ids;
    std::set<std::string> names, paths;
    for (const Row& row : table) {
        EXPECT_TRUE(ids.insert(static_cast<int>(row.id)).second) << row.name;
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
        EXPECT_EQ(ToString(row.id), row.name);
        if (row.templatePath.empty()) continue;
        ++withTemplate;
        EXPECT_TRUE(paths.insert(std::string(row.templatePath)).second) << row.templatePath;
    }
}

TEST_F(RegistriesTest, EveryDialogRowHasATemplateThatOpens) {
    int withTemplate = 0;
    ExpectRowsOnce<DialogRow>(DialogTable(), withTemplate);
    EXPECT_GE(withTemplate, 8);
    for (const DialogRow& row : DialogTable()) {
        if (row.templatePath.empty()) {
            EXPECT_FALSE(DialogTemplatePath(row.id)) << row.name;
            continue;
        }
        EXPECT_TRUE(engine::Resources::Exists(GuiTemplatePath(row.templatePath))) << row.name << " never registered";
        DialogManager::instance()->Show(row.id);
        BaseDialog* shown = DialogManager::CurrentDialog();
        ASSERT_NE(shown, nullptr) << row.name << " does not open";
        EXPECT_EQ(DialogManager::CurrentDialogIndex(), row.id);
        tw.Step(1);
    }
}

TEST_F(RegistriesTest, EveryPopupRowHasATemplateThatOpens) {
    int withTemplate = 0;
    ExpectRowsOnce<PopupRow>(PopupTable(), withTemplate);
    EXPECT_GE(withTemplate, 3);
    for (const PopupRow& row : PopupTable()) {
        if (row.templatePath.empty()) {
            EXPECT_FALSE(PopupTemplatePath(row.id)) << row.name;
            continue;
        }
        EXPECT_TRUE(engine::Resources::Exists(GuiTemplatePath(row.templatePath))) << row.name << " never registered";
        PopupManager::instance()->Show(row.id);
        BasePopup* shown = PopupManager::CurrentPopup();
        ASSERT_NE(shown, nullptr) << row.name << " does not open";
        EXPECT_EQ(shown->popupID, row.id);
        tw.Step(1);
    }
}

TEST_F(RegistriesTest, EveryEffectHasOneRowAndItsTemplateMakesAnObject) {
    std::set<int> names;
    std::set<std::string> paths;
    for (const EffectRow& row : EffectTable()) {
        EXPECT_TRUE(names.insert(static_cast<int>(row.name)).second) << row.path;
        EXPECT_TRUE(paths.insert(row.path).second) << row.path;
    }
    for (int i = 0; i < kEffectCount; ++i) EXPECT_TRUE(names.count(i)) << "EffectName " << i << " has no row";
    auto resources = ResourcesManager::instance();
    ASSERT_NE(resources, nullptr);
    for (const EffectRow& row : EffectTable()) {
        const engine::Template* effect = resources->Effect(row.name);
        ASSERT_NE(effect, nullptr) << row.path;
        engine::GameObject* made = engine::Resources::Instantiate(effect);
        ASSERT_NE(made, nullptr) << row.path;
        tw.world().Destroy(made);
    }
}

TEST_F(RegistriesTest, EveryPowerItemHasOneRowAndItsButtonCarriesIt) {
    std::set<int> ids;
    for (const PowerItemRow& row : kPowerItems) EXPECT_TRUE(ids.insert(static_cast<int>(row.id)).second) << row.title;
    for (PowerItemID id : {PowerItemID::Undo, PowerItemID::Hammer, PowerItemID::Bomb, PowerItemID::TNT})
        EXPECT_TRUE(ids.count(static_cast<int>(id))) << ItemName(id) << " has no row";
    GUIManager_Main* hud = tw.world().FindObjectOfType<GUIManager_Main>();
    ASSERT_NE(hud, nullptr);
    for (const PowerItemRow& row : kPowerItems) {
        engine::GameObject* button = hud->gameObject().Find(std::string("BottomBar/") + row.button);
        ASSERT_NE(button, nullptr) << row.button;
        auto* item = button->GetComponent<BaseShopItem>();
        ASSERT_NE(item, nullptr) << row.button;
        EXPECT_EQ(item->itemID(), row.id) << row.button;
        EXPECT_TRUE((hud->*row.hudCount).Get()) << row.title << ": the bar shows no stock";
    }
}

}  // namespace
}  // namespace marblix
