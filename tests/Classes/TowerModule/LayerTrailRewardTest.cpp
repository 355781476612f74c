#include "TowerModule/Screens/LayerTrailReward.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/ui/Text.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The chest reward over items 2001, 31017 (named in the strings file) and 2002, and the
// animation with its two title bones; trial floors 1 to 3.
class LayerTrailRewardTest : public WidgetTestScreen {
protected:
    LayerTrailRewardTest() {
        picture("Image/Icon/ActTip/img_gongxihuode.png", 200, 40);
        EXPECT_TRUE(support::writeArmatureExport(
            folder.packageRoot() + LayerTrailReward::kAnimationFile,
            {{"Anitupo1", {{"TIHUAN_TEXT2", {}}, {"TIHUAN_TEXT", {}}}, {{"Anicircle", 20, true, 0, {}}}}}));
        // Item 31017 has a name here and another in the strings file below, so a test can tell
        // which of the two is shown. Id 2000 has no row on purpose of the gap test.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1\n2002,Bow,802,4,1,1,4,-1,-1\n"
                                 "31017,Table name,803,5,5,999,1,-1,-1\n");
        folder.writePackageTable(DATA_TRAIL, "id,type,star,score\n1,2,-1,-1\n2,1,-1,-1\n3,1,-1,-1\n");
        EXPECT_TRUE(support::writeFile(folder.packageRoot() + "String/CHN_Strings.xml",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>31017</key><string>Strings name</string></dict></plist>"));
        DataManager::destroyInstance();
        window = engine::Director::getInstance()->getWinSize();
    }
    // Both singletons outlive a test, so the floor and reward state set here would otherwise carry
    // over into the next one.
    ~LayerTrailRewardTest() override {
        TowerController::destroyInstance();
        TowerModel::destroyInstance();
    }
    LayerTrailReward* open() {
        LayerTrailReward* reward = LayerTrailReward::create();
        scene->addChild(reward);
        return reward;
    }
    // Finds an icon's name label by its font size of 22 among the direct children. Without such a
    // label it returns an empty string, so a comparison with a name fails instead of crashing.
    static std::string nameOf(const UIToolHeader* icon) {
        for (engine::Node* child : icon->getChildren()) {
            if (auto* text = dynamic_cast<engine::ui::Text*>(child); text && text->getFontSize() == 22) {
                return text->getString();
            }
        }
        return "";
    }
    engine::Size window;
};

TEST_F(LayerTrailRewardTest, TheItemsLineUpInTheMiddleAndPopInOneByOne) {
    LayerTrailReward* reward = open();
    EXPECT_EQ(reward->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(reward->getOpacity(), 200);
    ASSERT_NE(reward->getAnimation(), nullptr);
    EXPECT_EQ(reward->getAnimation()->getBone("TIHUAN_TEXT")->getDisplayName(),
              "Image/Icon/ActTip/img_gongxihuode.png");

    // The window has to be open by now, as the items are built from this update.
    TowerModel::getInstance()->updateTrailReward({{2001, 1}, {2002, 3}, {31017, 5}});
    const auto& items = reward->getItems();
    ASSERT_EQ(items.size(), 3u);
    // With three items the middle one (index 1) takes the centre, and its neighbours stand 127 to
    // either side.
    const float xs[] = {window.width / 2 - 127, window.width / 2, window.width / 2 + 127};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), window.height / 2);
    }
    EXPECT_EQ(nameOf(items[0]), "Blade");
    // The strings file wins over the item table's "Table name".
    EXPECT_EQ(nameOf(items[2]), "Strings name");
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[1]->isVisible());
    // Eleven frames carry the clock just past one 0.2 s delay, so the second item is out and the
    // third is still hidden; eleven more bring the third.
    frames(11);
    EXPECT_TRUE(items[1]->isVisible()) << "0.2 s later";
    EXPECT_FALSE(items[2]->isVisible());
    frames(11);
    EXPECT_TRUE(items[2]->isVisible());
}

TEST_F(LayerTrailRewardTest, AnUnknownItemLeavesAGapAndOneItemStandsInTheCentre) {
    LayerTrailReward* gap = open();
    // Places are dealt out over the three listed items before the unknown 2000 is left out. Its
    // place on the left stays empty, 2001 stands at the centre and 2002 at +127, and two icons
    // exist instead of three.
    TowerModel::getInstance()->updateTrailReward({{2000, 1}, {2001, 1}, {2002, 1}});
    ASSERT_EQ(gap->getItems().size(), 2u);
    EXPECT_FLOAT_EQ(gap->getItems()[0]->getPositionX(), window.width / 2);
    EXPECT_FLOAT_EQ(gap->getItems()[1]->getPositionX(), window.width / 2 + 127);
    // This window goes before the next one opens, so the next update concerns a single reward
    // window.
    gap->removeFromParent();

    LayerTrailReward* one = open();
    TowerModel::getInstance()->updateTrailReward({{2002, 1}});
    ASSERT_EQ(one->getItems().size(), 1u);
    EXPECT_FLOAT_EQ(one->getItems()[0]->getPositionX(), window.width / 2);
    one->removeFromParent();

    LayerTrailReward* none = open();
    TowerModel::getInstance()->updateTrailReward({});
    EXPECT_TRUE(none->getItems().empty());
}

TEST_F(LayerTrailRewardTest, ATouchClosesItAndTheTrialMovesOn) {
    // The current floor is set before the ladder is created, so the ladder opens on floor 1.
    TowerModel::getInstance()->getTrailMainInfo().nCurFloor = 1;
    LayerTrail* trail = LayerTrail::create();
    scene->addChild(trail);
    trail->onFloorTargetClicked(TOWER_FIGHT_TYPE_CHEST);
    LayerTrailReward* reward = nullptr;
    for (engine::Node* child : trail->getChildren()) {
        if (auto* found = dynamic_cast<LayerTrailReward*>(child)) reward = found;
    }
    ASSERT_NE(reward, nullptr) << "a chest floor opens the reward";
    EXPECT_EQ(reward->getLocalZOrder(), LayerTrail::kRewardZOrder);
    // BEGAN and ENDED together count as one click. The handler is called directly, with no widget
    // as sender.
    reward->onLayerTouched(nullptr, TouchType::BEGAN);
    reward->onLayerTouched(nullptr, TouchType::ENDED);
    EXPECT_EQ(clicks(), 1);
    // Nothing has moved in the touch handler itself; the floor changes and the window leaves the
    // ladder one frame later.
    EXPECT_EQ(TowerModel::getInstance()->getTrailCurFloor(), 1);
    frame();
    EXPECT_EQ(TowerModel::getInstance()->getTrailCurFloor(), 2) << "the trial moves on";
    for (engine::Node* child : trail->getChildren()) EXPECT_EQ(dynamic_cast<LayerTrailReward*>(child), nullptr);
}

}  // namespace
