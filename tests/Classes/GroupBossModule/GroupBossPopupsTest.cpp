/*
 * Checks the guild boss's box preview and skill tip, built from small tables and one reward reply
 * of the loopback server. The fixture writes the tables and layouts, drops the tables loaded
 * before, connects and waits until the boxes are in the model. The tests then create the popups
 * directly and read their widgets. Some add them to the running scene, because the preview fills
 * its slots only on entering and a touch needs a popup on screen.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/ServerClock.h"
#include "support/fixtures/GuildBossLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ui::Helper;

// Boxes 3001 (three items), 3002 (none), 3003 (four items) and 3004 (one), all claimable
// after a 30028 reply; the boss character 1201 with skills 71 (normal attack), 72 (active:
// cool-down 8, at start 3, cost 40) and 73, 74 without a Skill row.
class GroupBossPopupsTest : public linktest::LinkTest {
protected:
    GroupBossPopupsTest() {
        folder.writePackageTable(DATA_MONSTER, "id,name,lvl,hp,resID\n9001,Dragon,50,3000000000,1201\n");
        // The item lists stand in quotes because they hold commas themselves. Box 3003 has one
        // item more than the preview has slots and box 3002 has none, so both ends of the slot
        // filling are covered.
        folder.writePackageTable(DATA_GROUP_BOSS,
                                 "id,type,value,item\n3001,1,0,\"3101,1|3102,2|3103,3\"\n3002,1,0,\n"
                                 "3003,1,0,\"3101,1|3102,2|3103,3|3104,4\"\n3004,1,0,\"3104,9\"\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "3101,Stone,801,5,5,999,1,-1,-1\n3102,Gem,802,5,5,999,1,-1,-1\n"
                                 "3103,Ore,803,5,5,999,1,-1,-1\n3104,Pearl,804,5,5,999,1,-1,-1\n");
        // Skill 74 stands in both p2_sklID and p3_sklID and has no row in the skill table below,
        // while 73 has one. The last two slots of the tip therefore cover the missing row.
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,name,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
                                 "1201,Dragon,71,72,73,74,74\n");
        folder.writePackageTable(DATA_SKILL,
                                 "id,name,capTxt,resId,skl_cd,ini_cd,sp\n"
                                 "71,Claw,Hits one,901,0,0,0\n72,Fire,Burns all,902,8,3,40\n"
                                 "73,Scales,Takes less,903,0,0,0\n");
        // Drops the tables an earlier test may have loaded, so that the rows just written are the
        // ones read next. It stands after the writes and before the controller is made.
        DataManager::destroyInstance();
        support::writeGuildBossLayouts(folder.packageRoot());
        clock.start(1767225600);
        GroupBossController::getInstance();
        connect();
        // The answer is set before the request goes out. Box 3004 is the last id of rewardList, so
        // waiting for it covers the whole list.
        server.answer(GroupBossController::kBossReward,
                      R"({"result":1,"data":{"bossId":9001,"rewardList":[3001,3002,3003,3004]}})");
        GroupBossController::getInstance()->sendGetBossRewardMsg(REWARD_ALL, 0);
        EXPECT_TRUE(runUntil([] { return GroupBossModel::getInstance()->getBoxRewardByID(3004) != nullptr; }));
    }
    ~GroupBossPopupsTest() override {
        // The popups leave the scene while the controller and the models still exist; a test that
        // failed half-way may have left one there.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        GroupBossController::destroyInstance();
        GroupBossModel::destroyInstance();
        ToolModel::destroyInstance();
    }

    // The template ids shown, slot by slot ("-" for a hidden slot).
    static std::vector<std::string> shown(const GroupBossShowBoxLayer& preview) {
        std::vector<std::string> out;
        // The icon is looked for as a slot's first child. An empty slot, a first child of another
        // type and a hidden slot give "-"; two pieces of 3102 give "3102x2".
        for (engine::ui::Widget* slot : preview.getUi().slots) {
            auto* icon = slot->getChildren().empty() ? nullptr : dynamic_cast<UIToolHeader*>(slot->getChildren()[0]);
            out.push_back(!slot->isVisible() || icon == nullptr
                              ? "-"
                              : std::to_string(icon->getToolId()) + "x" + std::to_string(icon->getNum()));
        }
        return out;
    }

    support::ServerClock clock;
    TableFolder folder;
};

TEST_F(GroupBossPopupsTest, TheBoxPreviewFillsOneSlotPerRewardUpToThree) {
    const struct {
        int box;
        std::vector<std::string> slots;
    } cases[] = {
        {3001, {"3101x1", "3102x2", "3103x3"}}, {3002, {"-", "-", "-"}},
        {3003, {"3101x1", "3102x2", "3103x3"}},                           // the fourth reward has no slot
        {3004, {"3104x9", "-", "-"}},           {4444, {"-", "-", "-"}},  // a box the model does not hold
    };
    for (const auto& c : cases) {
        GroupBossShowBoxLayer* preview = GroupBossShowBoxLayer::create(c.box);
        ASSERT_NE(preview, nullptr);
        ASSERT_EQ(preview->getUi().slots.size(), 3u);
        EXPECT_EQ(shown(*preview), std::vector<std::string>(3, "-")) << "filled only on entering";
        // Entering the running scene fills the slots at once: they read "-" just before this call
        // and hold the rewards right after it, with no frame run in between.
        engine::Director::getInstance()->getRunningScene()->addChild(preview);
        EXPECT_EQ(shown(*preview), c.slots) << "box " << c.box;
        preview->removeFromParent();
    }
}

TEST_F(GroupBossPopupsTest, TheSkillTipFollowsItsSlot) {
    const engine::Color3B colour(240, 119, 184);
    const struct {
        int slot;
        const char* column;
        const char* icon;
        const char* name;
        bool coolDown;
    } cases[] = {
        {0, "atkID", "Image/Icon/global/atkID.png", "Claw", false},
        {1, "a_sklID", "Image/Icon/global/a_sklID.png", "Fire", true},
        {2, "p1_sklID", "Image/Icon/global/p1_sklID.png", "Scales", false},
        {3, "p2_sklID", "Image/Icon/global/p2_sklID.png", "", false},  // no Skill row
        {4, "p3_sklID", "Image/Icon/global/p3_sklID.png", "", false},
    };
    // The tips are never added to a scene, so they are seen as created, with opacity 0. The icon
    // path follows the column name, not the skill's resId: slot 1 shows a_sklID.png although skill
    // 72 has resId 902.
    for (const auto& c : cases) {
        GroupBossSkillTips* tip = GroupBossSkillTips::create(1201, c.slot, c.column, colour);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getSkillIdx(), c.slot);
        EXPECT_EQ(tip->getIcon()->getTextureName(), c.icon);
        EXPECT_EQ(tip->getName()->getString(), c.name);
        EXPECT_EQ(tip->getCoolDownPanel()->isVisible(), c.coolDown) << "slot " << c.slot;
        // The SkillName child exists exactly when the skill has a row: in slots 0 to 2, but not in
        // 3 and 4.
        EXPECT_EQ(tip->getDescription()->getChildByName("SkillName") != nullptr, *c.name != '\0');
        EXPECT_EQ(tip->getOpacity(), 0);
    }
}

// The colour comes from the caller, and the three labels from the row of skill 72: skl_cd 8,
// ini_cd 3 and sp 40.
TEST_F(GroupBossPopupsTest, TheActiveSkillTipShowsItsCoolDownsCostAndColour) {
    const engine::Color3B colour(12, 34, 56);
    GroupBossSkillTips* tip = GroupBossSkillTips::create(1201, 1, "a_sklID", colour);
    ASSERT_NE(tip, nullptr);
    const engine::Color4B name = tip->getName()->getTextColor();
    EXPECT_EQ((std::vector<int>{name.r, name.g, name.b}), (std::vector<int>{12, 34, 56}));
    std::vector<std::string> texts;
    for (const char* label : {"Lab_CD", "Lab_EnterCD", "Lab_xiaoHao"})
        texts.push_back(support::widget<engine::ui::Text>(tip->getCoolDownPanel(), label)->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"8", "3", "40"}));
}

// Character 7777 has no row, so no skill id can be found. The icon still appears because its path
// needs the column name alone.
TEST_F(GroupBossPopupsTest, ATipWithoutItsCharacterRowKeepsTheSlotIconOnly) {
    GroupBossSkillTips* tip = GroupBossSkillTips::create(7777, 1, "a_sklID", engine::Color3B(1, 2, 3));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getIcon()->getTextureName(), "Image/Icon/global/a_sklID.png");
    EXPECT_EQ(tip->getName()->getString(), "");
    EXPECT_TRUE(tip->getDescription()->getChildren().empty());
    EXPECT_EQ(support::widget<engine::ui::Text>(tip->getCoolDownPanel(), "Lab_CD")->getString(), "");
}

TEST_F(GroupBossPopupsTest, BothPopupsCloseOnATouchBesideTheirContent) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const std::function<ModalLayer*()> makers[] = {
        [] { return GroupBossShowBoxLayer::create(3001); },
        [] { return GroupBossSkillTips::create(1201, 0, "atkID", engine::Color3B(1, 2, 3)); },
    };
    // Each round begins with an empty scene, so an empty child list at its end means that this
    // popup removed itself. The wait spans several frames if closing takes them.
    for (const auto& make : makers) {
        ModalLayer* popup = make();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        frame();
        engine::tap(engine::Vec2(10.0f, 10.0f));
        EXPECT_TRUE(runUntil([&] { return scene->getChildren().empty(); }));
    }
}

}  // namespace
