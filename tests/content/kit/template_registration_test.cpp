#include "content/kit/template_registration.hpp"

#include <gtest/gtest.h>

#include "ui/template_folder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "support/test_world.hpp"

namespace {
engine::GameObject* BuildFirst(engine::World& w, engine::GameObject* parent) { return w.CreateObject("First", parent); }
engine::GameObject* BuildSecond(engine::World& w, engine::GameObject* parent) {
    return w.CreateObject("Second", parent);
}
}  // namespace

TEST(KitTemplateRegistration, TheFirstBuilderAtAPathStaysWhoeverAsksAgain) {
    testsupport::TestWorld tw;
    marblix::RegisterGuiTemplate("Dialogs/KitProbe", BuildFirst);
    marblix::RegisterGuiTemplate("Dialogs/KitProbe", BuildSecond);
    const std::string path = marblix::GuiTemplatePath("Dialogs/KitProbe");
    ASSERT_TRUE(engine::Resources::Exists(path));
    engine::GameObject* made = engine::Resources::Instantiate(engine::Resources::Load(path));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "First");
}
