/*
 * Enters the screen that lists the PvP modes as a running scene and checks it by reading its
 * widgets and tapping them. The fixture writes the layouts and three small tables, and gives the
 * main hero level 20, which decides the entries that are open. A test calls enter() for a fresh
 * hub, takes the list entries from it and looks widgets up by name inside them. After a tap it
 * reads either the tip or the scene that the director runs, giving the engine a frame first,
 * because taps and scene changes take effect there.
 */
#include "ArenaModule/Screens/AllPvpLayer.h"
#include "ArenaModule/Screens/AllPvpScene.h"
#include "ArenaModule/Screens/SceneRob.h"
#include "Classes/ArenaScreens/PvpWorld.h"
#include "MainModule/Screens/MainCityScene.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/ArenaLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The hub over five modes: 5 (function 905, missing), 1 (arena, level 10), 3 (level 30,
// opens nothing), 2 (plunder, level 20) and 4 (level 10, no reward). The main hero is 20.
class AllPvpLayerTest : public PvpWorld {
protected:
    AllPvpLayerTest() {
        EXPECT_TRUE(support::writeArenaLayouts(folder.packageRoot()));
        // The rows stand out of id order, so a list that merely kept the file's order would begin
        // with mode 5 and fail the icon check.
        folder.writePackageTable(DATA_PVP_ALL_SHOW,
                                 "id,icon,des,show,openLv\n5,e5,Fifth,2001,905\n1,arena,Arena,\"2001|6001\",901\n"
                                 "3,e3,Third,-1,903\n2,rob,Plunder,6001,902\n4,e4,Fourth,-1,901\n");
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n901,10\n902,20\n903,30\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n20340,Opens at \n10001, lv\n");
        // Comes after the writes: tables loaded for an earlier test are dropped and these rows are
        // read instead.
        DataManager::getInstance()->resetAll();
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, 20)}));
    }
    ~AllPvpLayerTest() override {
        // The hub leaves the director first, so that no screen is still running when the two
        // singletons it can lead to are destroyed.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        RobController::destroyInstance();
        RobModel::destroyInstance();
    }

    AllPvpScene* enter() {
        // An empty scene takes over for one frame, so a hub from an earlier call is gone before
        // the new one is created.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        AllPvpScene* hub = support::present(AllPvpScene::create(), "AllPvpScene");
        engine::Director::getInstance()->replaceScene(hub);
        frame();
        return hub;
    }
    template <class W>
    static W* in(engine::Node* entry, const char* name) {
        return support::widget<W>(entry, name);
    }
    static std::vector<engine::ui::Widget*> entries(AllPvpScene* hub) { return hub->layer()->ui().list->getItems(); }
    static bool isOpen(engine::ui::Widget* entry) { return in<engine::ui::Layout>(entry, "Panel_all")->isVisible(); }
    // A tap on the widget's centre, and the frame that delivers it.
    void tapEntry(engine::ui::Widget* entry) {
        engine::tap(entry->convertToWorldSpace(
            engine::Vec2(entry->getContentSize().width / 2, entry->getContentSize().height / 2)));
        frame();
    }
};

TEST_F(AllPvpLayerTest, ModesListInIdOrderOpenFromTheirLevel) {
    AllPvpScene* hub = enter();
    const std::vector<engine::ui::Widget*> list = entries(hub);
    ASSERT_EQ(list.size(), 5u);
    std::vector<std::string> icons;
    for (engine::ui::Widget* entry : list) icons.push_back(in<engine::ui::ImageView>(entry, "Image_icon")->getTextureName());
    EXPECT_EQ(icons, (std::vector<std::string>{"Image/UIJingjichang/icon/arena.png", "Image/UIJingjichang/icon/rob.png",
                                               "Image/UIJingjichang/icon/e3.png", "Image/UIJingjichang/icon/e4.png",
                                               "Image/UIJingjichang/icon/e5.png"}));
    EXPECT_TRUE(isOpen(list[0]));
    EXPECT_TRUE(isOpen(list[1])) << "the main hero is exactly at level 20";
    EXPECT_FALSE(isOpen(list[2]));
    EXPECT_TRUE(in<engine::ui::ImageView>(list[2], "Image_zhezhao")->isVisible());
    // The text is joined from three parts: "Opens at " of row 20340, the level 30 of function 903
    // and " lv" of row 10001.
    EXPECT_EQ(in<engine::ui::Text>(list[2], "Label_kaiqi")->getString(), "Opens at 30 lv");
    EXPECT_EQ(in<engine::ui::Text>(list[4], "Label_kaiqi")->getString(), "Opens at 0 lv") << "no function level row";
    EXPECT_EQ(in<engine::ui::Text>(list[0], "Label_miaoshu")->getString(), "         Arena");
    // A show of 2001|6001 fills two of the three reward slots and leaves the last empty.
    EXPECT_EQ(in<engine::ui::Layout>(list[0], "jiangli2")->getChildren().size(), 1u);
    EXPECT_TRUE(in<engine::ui::Layout>(list[0], "jiangli3")->getChildren().empty());
    for (const char* slot : {"jiangli1", "jiangli2", "jiangli3"}) {
        EXPECT_TRUE(in<engine::ui::Layout>(list[3], slot)->getChildren().empty()) << "a show of -1";
    }
}

TEST_F(AllPvpLayerTest, OpenEntriesPushTheirModeALockedOneTellsTheLevel) {
    AllPvpScene* hub = enter();
    engine::Director* director = engine::Director::getInstance();
    tapEntry(entries(hub)[2]);
    EXPECT_EQ(support::takeTip(), "Opens at 30 lv");
    tapEntry(entries(hub)[3]);
    // tapEntry() already ran the frame that delivers the tap; this one would let a pushed scene
    // start, so the check after it can tell that none was.
    frame();
    EXPECT_EQ(director->getRunningScene(), hub) << "mode 4 opens nothing";

    tapEntry(entries(hub)[0]);
    frame();
    auto* arena = dynamic_cast<PvpScene*>(director->getRunningScene());
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->isPushed());
    // Popping must bring back the very same hub, which shows that the arena was put over it and
    // did not replace it.
    director->popScene();
    frame();
    ASSERT_EQ(director->getRunningScene(), hub);

    hub = enter();
    tapEntry(entries(hub)[1]);
    frame();
    auto* plunder = dynamic_cast<SceneRob*>(director->getRunningScene());
    ASSERT_NE(plunder, nullptr);
    EXPECT_TRUE(plunder->isPushed());
}

TEST_F(AllPvpLayerTest, BackOpensTheMainCity) {
    AllPvpScene* hub = enter();
    LayerCommHeadInfo* head = nullptr;
    for (engine::Node* child : hub->layer()->getChildren()) {
        if (head == nullptr) head = dynamic_cast<LayerCommHeadInfo*>(child);
    }
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getType(), HEAD_INFO_TYPE_ALL_PVP);
    tapEntry(head->getBackButton());
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

}  // namespace
