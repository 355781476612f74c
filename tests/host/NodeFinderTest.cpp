#include "NodeFinder.h"

#include "TreeDump.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Node* named(Node* parent, const char* name, bool visible = true) {
    Node* node = Node::create();
    node->setName(name);
    node->setVisible(visible);
    parent->addChild(node);
    return node;
}

// Two shown buttons of one name in two panels, a third in a hidden panel, and names held
// only by hidden nodes.
class NodeFinderTest : public ::testing::Test {
protected:
    NodeFinderTest() {
        Director::getInstance()->reset();
        scene = Scene::create();
        scene->retain();
        named(named(scene, "Pnl_Goods"), "Btn_Item");
        Node* other = named(scene, "Pnl_Other");
        named(other, "Btn_Item");
        named(other, "Btn_gone", false);
        named(other, "");
        Node* hidden = named(scene, "Pnl_pop", false);
        named(hidden, "Btn_Item");
        named(hidden, "Btn_close");
        named(named(scene, "Pnl_Goods"), "Lab_empty");
    }
    ~NodeFinderTest() override {
        scene->release();
        Director::getInstance()->reset();
    }

    Scene* scene = nullptr;
};

TEST_F(NodeFinderTest, ANameOrPathPicksOneShownNodeOrIsRefusedSayingWhy) {
    struct Case {
        const char* name;
        const char* path;  // of the node picked; "" for none
        const char* refusal;
    };
    const Case cases[] = {
        {"Pnl_Goods/Btn_Item", "Scene/Pnl_Goods/Btn_Item", ""},
        {"Scene/Pnl_Other/Btn_Item", "Scene/Pnl_Other/Btn_Item", ""},
        {"Lab_empty", "Scene/Pnl_Goods/Lab_empty", ""},
        // An unnamed node goes by its kind, as its path names it.
        {"Pnl_Other/Node", "Scene/Pnl_Other/Node", ""},
        // A path ends a node's path at a whole name.
        {"Goods/Btn_Item", "",
         "no shown node's path ends so; shown nodes named Btn_Item: Scene/Pnl_Goods/Btn_Item, Scene/Pnl_Other/Btn_Item"},
        {"Pnl_Goods/Btn_gone", "", "no such node"},
        {"Pnl_Other/Lab_empty", "", "no shown node's path ends so; shown nodes named Lab_empty: Scene/Pnl_Goods/Lab_empty"},
        {"Pnl_Goods", "",
         "2 shown nodes hold that name: Scene/Pnl_Goods, Scene/Pnl_Goods; a path of names that ends one of them "
         "picks it, or its place among them (Pnl_Goods[2] for the second)"},
        {"Btn_Item", "",
         "2 shown nodes hold that name: Scene/Pnl_Goods/Btn_Item, Scene/Pnl_Other/Btn_Item; a path of names that "
         "ends one of them picks it, or its place among them (Btn_Item[2] for the second)"},
        // Shown nodes that share a path are told apart by their place, in tree order.
        {"Pnl_Goods[2]", "Scene/Pnl_Goods", ""},
        {"Btn_Item[2]", "Scene/Pnl_Other/Btn_Item", ""},
        {"Btn_Item[3]", "",
         "only 2 shown nodes hold that name: Scene/Pnl_Goods/Btn_Item, Scene/Pnl_Other/Btn_Item"},
        {"Btn_Item[0]", "", "no such node"},
        {"Btn_gone", "", "no shown node of that name: Scene/Pnl_Other/Btn_gone is hidden"},
        {"Pnl_pop/Btn_Item", "",
         "no shown node of that name: Scene/Pnl_pop/Btn_Item is not shown: Scene/Pnl_pop is hidden"},
        {"Btn_close", "", "no shown node of that name: Scene/Pnl_pop/Btn_close is not shown: Scene/Pnl_pop is hidden"},
        {"Btn_none", "", "no such node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NodeFinder::Found found = NodeFinder::one(scene, c.name);
        EXPECT_EQ(found.node ? TreeDump::pathOf(found.node) : std::string(), c.path);
        EXPECT_EQ(found.refusal, c.refusal);
    }
}

// What a waitgone waits on: the shown nodes of the name, none once a pop-up has closed.
TEST_F(NodeFinderTest, OnlyShownNodesAreFound) {
    EXPECT_EQ(NodeFinder::shown(scene, "Btn_Item").size(), 2u);
    EXPECT_TRUE(NodeFinder::shown(scene, "Btn_close").empty());
    scene->getChildByName("Pnl_pop")->setVisible(true);
    EXPECT_EQ(NodeFinder::shown(scene, "Btn_close").size(), 1u);
    EXPECT_EQ(NodeFinder::shown(scene, "Btn_Item").size(), 3u);
    EXPECT_EQ(TreeDump::pathOf(NodeFinder::shown(scene, "Btn_Item[3]").front()), "Scene/Pnl_pop/Btn_Item");
    EXPECT_TRUE(NodeFinder::shown(nullptr, "Btn_Item").empty());
}

}  // namespace
