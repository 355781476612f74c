#include "TreeDump.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TreeDump, CompactDumpIsOneNodeALineIndentedByDepth) {
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    Node* panel = Node::create();
    panel->setName("Pnl_main");
    panel->setVisible(false);
    ui::Text* label = ui::Text::create("two\nlines", "", 20);
    label->setName("Lab_title");
    label->setPosition(Vec2(640.5f, 100));
    panel->addChild(label);
    scene->addChild(panel);
    EXPECT_EQ(TreeDump::compact(scene),
              "- Scene (0, 0) visible\n"
              "  Pnl_main Node (0, 0) hidden\n"
              "    Lab_title ui::Text \"two\\nlines\" (640.5, 100) visible\n");
    Director::getInstance()->reset();
}

}  // namespace
