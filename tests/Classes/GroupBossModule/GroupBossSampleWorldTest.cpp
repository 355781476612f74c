/*
 * Runs the guild boss window once through its main path: open, inspire, claim a box. The server's
 * answers come from the dev world's script, so the test checks that script, the sample tables and
 * the layouts against each other. Each step waits for its reply and then runs a frame before the
 * widgets are read.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossScene.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/SampleWorld.h"
#include "support/ServerClock.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The guild boss window against the dev world's answers, the sample tables and layouts.
class GroupBossSampleWorldTest : public linktest::LinkTest {
protected:
    GroupBossSampleWorldTest() {
        support::useSampleWorld(folder.packageRoot());
        // The script keys its answers by the command number as text, hence the strings here and
        // the conversion for the server.
        for (const char* command : {"30022", "30023", "30028"}) {
            server.answer(std::stoi(command),
                          reply::compact(reply::object(reply::object(support::devPeerScript(), "answers"), command)));
        }
        MainModel::getInstance()->getMainParam()->gold = 1000;
        clock.start(1767225600);
        connect();
    }
    ~GroupBossSampleWorldTest() override {
        // The window is popped and a frame run before the controller and the models it reads are
        // destroyed.
        engine::Director::getInstance()->popToRootScene();
        frame();
        GroupBossController::destroyInstance();
        GroupBossModel::destroyInstance();
        ToolModel::destroyInstance();
    }

    support::ServerClock clock;
    TableFolder folder;
};

TEST_F(GroupBossSampleWorldTest, TheDevWorldsBossCanBeInspiredAndItsBoxClaimed) {
    GroupBossScene* scene = GroupBossScene::create(true);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    GroupBossLayer* layer = scene->getLayer();
    // The test sends no request itself; the opened window asks for the main information.
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kMainInfo); }));
    frame();
    EXPECT_EQ(layer->getUi().txtBossName->getString(), "Bandit");
    EXPECT_TRUE(GroupBossModel::getInstance()->isCanGetBossReward());
    // The animation is a sibling of the box button, so it is looked up on the parent. It exists
    // while the box can be claimed.
    ASSERT_NE(layer->getUi().boxes[0]->getParent()->getChildByName("reward_box_1_Ani"), nullptr);

    layer->onBtnClick(layer->getUi().btnEncouragement, engine::ui::Widget::TouchEventType::ENDED, BTN_INSPIRE);
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kInspire); }));
    frame();
    EXPECT_EQ(
        dynamic_cast<engine::ui::Text*>(layer->getUi().btnEncouragement->getChildByName("Text_Price"))->getString(),
        "20");

    layer->onBtnClick(layer->getUi().boxes[0], engine::ui::Widget::TouchEventType::ENDED, BTN_BOX);
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kBossReward); }));
    frame();
    // The click on the first box stores its id in the model.
    EXPECT_EQ(GroupBossModel::getInstance()->getRewardId(), 3001);
    EXPECT_EQ(layer->getUi().boxes[0]->getParent()->getChildByName("reward_box_1_Ani"), nullptr) << "claimed";
}

}  // namespace
