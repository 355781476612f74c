#include "TreeDump.h"

#include "NodeFinder.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ext/ControlSwitch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class HostStage : public Node {
public:
    HostStage() = default;
};

Json::Value pair(double x, double y) {
    Json::Value both(Json::arrayValue);
    both.append(x);
    both.append(y);
    return both;
}

// A panel moved and scaled, holding an outlined title, a picture and buttons that take
// touches or not, beside a hidden panel whose visible children are not on screen.
class TreeDumpTest : public ::testing::Test {
protected:
    TreeDumpTest() {
        Director::getInstance()->reset();
        support::writePng(folder.packageRoot() + "Image/Icon/hero.png", 30, 16);
        scene = Scene::create();
        Node* panel = Node::create();
        panel->setName("Pnl_main");
        panel->setContentSize(Size(400, 200));
        panel->setPosition(Vec2(100, 50));
        panel->setScale(2);
        scene->addChild(panel);

        ui::Text* title = ui::Text::create("two\nlines", "", 20);
        title->setName("Lab_title");
        title->ignoreContentAdaptWithSize(false);
        title->setContentSize(Size(60, 20));
        title->setPosition(Vec2(40.5f, 30));
        setTextAddStroke(title, Color3B(0, 0, 0), 2);
        panel->addChild(title);

        // Above the buttons added after it.
        Sprite* picture = Sprite::create("Image/Icon/hero.png");
        picture->setName("Img_hero");
        panel->addChild(picture, 3);

        for (const char* name : {"Btn_ok", "Btn_off", "Btn_untouched"}) {
            ui::Button* button = ui::Button::create("btn.png");
            button->setName(name);
            button->ignoreContentAdaptWithSize(false);
            button->setContentSize(Size(20, 10));
            button->setPosition(Vec2(10, 5));
            panel->addChild(button);
            buttons.push_back(button);
        }
        buttons[0]->setTouchEnabled(true);
        buttons[1]->setTouchEnabled(true);
        buttons[1]->setEnabled(false);
        buttons[2]->setTouchEnabled(false);

        ui::Layout* backdrop = ui::Layout::create();
        backdrop->setName("Pnl_backdrop");
        backdrop->setBackGroundImage("Image/Icon/hero.png");
        scene->addChild(backdrop);

        Node* hidden = Node::create();
        hidden->setName("Pnl_hidden");
        hidden->setVisible(false);
        scene->addChild(hidden);
        Node* inside = Node::create();
        inside->setName("Pnl_inside");
        hidden->addChild(inside);
        inside->addChild(ui::Text::create("never on screen", "", 20));
    }
    ~TreeDumpTest() override { Director::getInstance()->reset(); }

    TableFolder folder;
    Scene* scene = nullptr;
    std::vector<ui::Button*> buttons;
};

// Children in drawing order, with the order among siblings where it is not 0 and a layout's
// background picture.
TEST_F(TreeDumpTest, CompactDumpShowsScreenBoxesAndFoldsWhatIsNotOnScreen) {
    EXPECT_EQ(TreeDump::compact(scene),
              "- Scene (0, 0) 0x0 shown\n"
              "  Pnl_main Node (100, 50) 800x400 shown\n"
              "    Lab_title ui::Text \"two\\nlines\" outlined (121, 90) 120x40 shown\n"
              "    Btn_ok ui::Button [btn.png] (100, 50) 40x20 shown, takes touches\n"
              "    Btn_off ui::Button [btn.png] (100, 50) 40x20 shown, takes no touches (disabled)\n"
              "    Btn_untouched ui::Button [btn.png] (100, 50) 40x20 shown, takes no touches (touch disabled)\n"
              "    Img_hero Sprite [Image/Icon/hero.png] z 3 (70, 34) 60x32 shown\n"
              "  Pnl_backdrop ui::Layout [Image/Icon/hero.png] (0, 0) 0x0 shown\n"
              "  Pnl_hidden Node (0, 0) 0x0 hidden, 2 nodes under it\n");
}

// Boxes are given to two decimals: what a turn or a scale leaves of a float's noise reads as 0.
TEST(TreeDumpBoxes, BoxesAreRoundedToTwoDecimals) {
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    Node* star = Node::create();
    star->setContentSize(Size(34.641016f, 34.641016f));
    star->setPosition(Vec2(-1.56755e-13f, 493.50505f));
    star->setScale(1.4142135f);
    scene->addChild(star);
    EXPECT_EQ(TreeDump::compact(scene), "- Scene (0, 0) 0x0 shown\n  - Node (0, 493.51) 48.99x48.99 shown\n");
    Director::getInstance()->reset();
}

// What a player sees of a control's state: on or off, how full, how opaque (after the
// parents that cascade theirs).
TEST(TreeDumpStates, ALineSaysOnOrOffHowFullAndHowOpaque) {
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    ui::CheckBox* music = ui::CheckBox::create();
    music->setSelected(true);
    scene->addChild(music);
    scene->addChild(ui::CheckBox::create());
    ui::LoadingBar* bar = ui::LoadingBar::create();
    bar->setPercent(37.5f);
    scene->addChild(bar);
    ProgressTimer* timer = ProgressTimer::create(Sprite::create());
    timer->setPercentage(25);
    scene->addChild(timer);
    ext::ControlSwitch* sound = ext::ControlSwitch::create(Sprite::create(), Sprite::create(), Sprite::create(), Sprite::create());
    ASSERT_NE(sound, nullptr);
    sound->setOn(false);
    scene->addChild(sound);
    Node* fading = Node::create();
    fading->setCascadeOpacityEnabled(true);
    fading->setOpacity(128);
    fading->addChild(Sprite::create());
    scene->addChild(fading);
    EXPECT_EQ(TreeDump::compact(scene),
              "- Scene (0, 0) 0x0 shown\n"
              "  - ui::CheckBox on (0, 0) 0x0 shown\n"
              "  - ui::CheckBox off (0, 0) 0x0 shown\n"
              "  - ui::LoadingBar 37.5 % full (0, 0) 0x0 shown\n"
              "  - ProgressTimer 25 % full (0, 0) 0x0 shown\n"
              "  - ext::ControlSwitch off (0, 0) 0x0 shown\n"
              "  - Node 50 % opaque (0, 0) 0x0 shown\n"
              "    - Sprite 50 % opaque (0, 0) 0x0 shown\n");
    const Json::Value root = TreeDump::describe(scene);
    EXPECT_FALSE(root["children"][4]["on"].asBool());
    EXPECT_EQ(root["children"][3]["percent"], 25.0);
    EXPECT_EQ(root["children"][5]["children"][0]["displayedOpacity"], 128);
    Director::getInstance()->reset();
}

// A kind is its class's name, without the engine's namespace or an unnamed one.
TEST(TreeDumpKinds, KindsLeaveOutTheEnginesAndTheUnnamedNamespace) {
    auto* stage = new HostStage();
    EXPECT_EQ(TreeDump::kindOf(stage), "HostStage");
    EXPECT_EQ(TreeDump::kindOf(Scene::create()), "Scene");
    stage->release();
}

// An outline copy that no longer holds its text's text is no outline: it is printed.
TEST_F(TreeDumpTest, AStaleOutlineCopyIsPrinted) {
    auto* title = static_cast<ui::Text*>(NodeFinder::one(scene, "Lab_title").node);
    static_cast<ui::Text*>(title->getChildByName("CHILD_UP"))->setString("old");
    const std::string dump = TreeDump::compact(scene);
    EXPECT_NE(dump.find("      CHILD_UP ui::Text \"old\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("CHILD_DOWN"), std::string::npos) << dump;
}

// The JSON keeps each node's own flag and position and adds what the screen shows.
TEST_F(TreeDumpTest, JsonTellsShownFromVisibleAndGivesTheScreenBox) {
    const Json::Value root = TreeDump::describe(scene);
    const Json::Value& panel = root["children"][0];
    EXPECT_EQ(panel["position"], pair(100, 50));
    EXPECT_EQ(panel["size"], pair(400, 200));
    EXPECT_EQ(panel["screenSize"], pair(800, 400));
    const Json::Value& inside = root["children"][2]["children"][0];
    EXPECT_TRUE(inside["visible"].asBool());
    EXPECT_FALSE(inside["shown"].asBool());
    const Json::Value& off = panel["children"][2];
    EXPECT_EQ(off["name"], "Btn_off");
    EXPECT_FALSE(off["enabled"].asBool());
    EXPECT_FALSE(off["takesTouches"].asBool());
    EXPECT_TRUE(panel["children"][1]["takesTouches"].asBool());
    EXPECT_EQ(panel["children"][4]["zOrder"], 3);
    // A subtree described on its own knows its parents are hidden.
    EXPECT_FALSE(
        TreeDump::describe(support::child(scene, "Pnl_hidden")->getChildByName("Pnl_inside"))["shown"].asBool());
}

}  // namespace
