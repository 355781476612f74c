/*
 * Supplies the world boss tests with a server reply, the tables and layouts the screen reads, and
 * helpers to work the screen. The constructor writes the files and sets up the player before it
 * connects; the destructor takes the scenes down before the models. A test calls open() first,
 * because press() and exchange() callbacks work on the layer it stores. Replies are queued on the
 * server before the request that they answer, and each wait is followed by a frame so that the
 * widgets have caught up.
 */
#pragma once

#include "BossModule/BossController.h"
#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossLayer.h"
#include "BossModule/Screens/BossScene.h"
#include "Classes/Communication/LinkFixture.h"
#include "FightModule/FightController.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "platform/JavaSide.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/BossLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

namespace bossworld {

// A running event of an hour: Ogre (501) killed by Ann, Drake (502, level 10, half its
// 20000 hp left) open, Wyrm (503, level 30) and Titan (504, level 40) not yet open; 1500
// damage dealt, nothing claimed. `extra` adds or replaces keys.
inline std::string running(const std::string& extra = "", const std::string& bosses = "") {
    // A non-empty `bosses` replaces the whole array, so it must be a complete JSON array with its
    // brackets.
    const std::string list = bosses.empty()
                                 ? R"([{"id":501,"hp":0,"prop":1,"needLvl":1,"stat":2,"name":"Ogre","killer":"Ann"},)"
                                   R"({"id":502,"hp":10000,"prop":2,"needLvl":10,"stat":1,"name":"Drake"},)"
                                   R"({"id":503,"hp":40000,"prop":3,"needLvl":30,"stat":0,"name":"Wyrm"},)"
                                   R"({"id":504,"hp":80000,"prop":1,"needLvl":40,"stat":0,"name":"Titan"}])"
                                 : bosses;
    // `extra` is pasted right behind the bossInfo array and inside the data object, so it must
    // start with a comma, as in ,"key":1.
    return R"({"result":1,"data":{"openflag":1,"seconds":3600,"top3":[{"name":"Ann","totalDam":"9000"}],)"
           R"("atkInc":0.1,"CDSeconds":0,"guwuTimes":0,"myOrderNum":4,"myTotalDam":"1500","totalDam":1500,)"
           R"("bossInfo":)" +
           list + extra + "}}";
}

// The world boss screen against the loopback game server: the Monster rows of the four
// bosses (figures 1201, 1202), tiers 16 (1000 damage: 50 gold and 300 coin), 17 (2000:
// five stones) and 18 to 27 (3000 and up), a cool-down clear of 20 gold and inspires at
// 10, 20, 40, 80 and 160; the player holds 15 gold and a main hero of level 20.
class BossScreenTest : public linktest::LinkTest {
protected:
    // The tables must be on disk before DataManager is dropped and before anything looks a row up.
    // The connection is made last, when the player's data is in place.
    BossScreenTest() {
        folder.writePackageTable(DATA_MONSTER,
                                 "id,name,lvl,hp,resID\n501,Ogre,10,10000,1201\n502,Drake,20,20000,1202\n"
                                 "503,Wyrm,30,40000,1201\n504,Titan,40,80000,1202\n");
        std::string tiers =
            "id,damage,item\n16,1000,\"11001,50|11002,300\"\n"
            "17,2000,\"3101,1|3101,2|3101,3|3101,4|3101,5\"\n";
        // The goal is (id - 15) * 1000: tier 18 needs 3000 and tier 27 needs 12000.
        for (int id = 18; id <= 27; ++id)
            tiers += std::to_string(id) + "," + std::to_string((id - 15) * 1000) + ",\"3101,1\"\n";
        folder.writePackageTable(DATA_BOSS_REWARD, tiers);
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10096,20\n10097,10|20|40|80|160\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "3101,Stone,801,5,5,999,1,-1,-1\n11001,Gold,901,6,5,999,5,-1,-1\n"
                                 "11002,Coin,902,6,5,999,3,-1,-1\n");
        folder.writePackageTable(DATA_CHARACTER, "id,tagTyp,atkTyp,jobType,sexTyp,apt\n1001,1,1,1,0,9\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10019,Inspire\n10020,Clear\n10021,Inspire now?\n10022,Cap\n"
                                 "10023,Ended\n10024, needed\n10025,Previous alive\n10026,Killed\n"
                                 "10027,Cooling\n10028,Not yet\n10029,Nothing\n10030,Over a day\n"
                                 "10031,Unranked\n10032,Bonus \n10033,Max\n10034, slain\n10035,All claimed\n"
                                 "10036,Inspired\n10037,Cleared\n");
        // Drops tables loaded earlier, so that the next lookup reads the ones just written.
        DataManager::destroyInstance();
        const std::string root = folder.packageRoot();
        support::writeBossLayouts(root);
        support::writeCommonWidgetLayouts(root);
        for (int figure : {1201, 1202}) {
            const std::string id = std::to_string(figure);
            // Each figure gets a skeleton with one skin and a single "wait" animation of length
            // 1.0.
            support::writeSkeleton(root + "Image/HeroAction/" + id + "/" + id, {{"skin1"}, {{"wait", 1.0, {}}}});
        }
        platform::JavaSide* java = platform::JavaSide::getInstance();
        // Both methods are answered with an empty value. The signatures must match the calls:
        // setLevel takes an int, onPurchase a string, an int and a double.
        for (const char* method : {"setLevel", "onPurchase"}) {
            java->setStaticMethod(TalkingData::kJavaClass, method,
                                  std::string(method) == "setLevel" ? "(I)V" : "(Ljava/lang/String;ID)V",
                                  [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
        }
        // Level 20 meets Drake's required 10 but not Wyrm's 30 or Titan's 40.
        setHeroLevel(20);
        // 15 gold pays the first inspire at 10, but neither the second at 20 nor the cool-down
        // clear at 20.
        MainModel::getInstance()->getMainParam()->gold = 15;
        connect();
    }
    // The scenes go first, with a frame to let the director finish the change, so that no screen
    // is left on show when the models it uses are destroyed. The Java stubs are reset last.
    ~BossScreenTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
        BossModel::destroyInstance();
        FightController::destroyInstance();
        HeroModel::destroyInstance();
        ToolModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    static BossModel* model() { return BossModel::getInstance(); }
    // Loads a list of one hero through initData. Its templateId 1001 is the one row of the
    // character table written by the constructor.
    static void setHeroLevel(int level) {
        Json::Value hero;
        hero["id"] = 1;
        hero["templateId"] = 1001;
        hero["type"] = 1;
        hero["level"] = level;
        Json::Value list(Json::arrayValue);
        list.append(hero);
        HeroModel::getInstance()->initData(list);
    }

    // The screen pushed over the running scene, its first 17001 answered with `reply`.
    BossLayer* open(const std::string& reply) {
        // The answer has to be in place before the scene is pushed, as the screen asks for it on
        // its own.
        server.answer(BossController::kMainInfo, reply);
        BossScene* scene = support::present(BossScene::create(), "BossScene");
        engine::Director::getInstance()->pushScene(scene);
        layer = scene->getLayer();
        // A failed wait is recorded but does not stop the test, so callers check the returned
        // layer themselves.
        EXPECT_TRUE(runUntil([&] { return recorder.has(BossController::kMainInfo); }));
        frame();
        return layer;
    }
    // A request the screen sends, answered with `reply`, and the frame that shows it.
    void exchange(int command, const std::string& reply, const std::function<void()>& send) {
        server.answer(command, reply);
        // The count is taken before sending, so an earlier reply to the same command cannot end
        // the wait.
        const size_t before = count(command);
        send();
        // A failure here leaves exchange() only; the calling test carries on with its next line.
        ASSERT_TRUE(runUntil([&] { return count(command) > before; }));
        frame();
    }
    // Counts what the recorder heard, whereas sent() counts the requests that went out.
    size_t count(int command) const { return support::timesOf(recorder.commands(), command); }
    size_t sent(int command) const { return support::timesOf(requests(), command); }
    // Calls the handler directly with an ended touch, so a button's visibility or enabled state
    // plays no part. Pass the sender when the handler has to tell rows apart.
    void press(int button, engine::Ref* sender = nullptr) {
        layer->onBtnClicked(sender, engine::ui::Widget::TouchEventType::ENDED, button);
    }
    // Looks at the direct children of the running scene only.
    static bool goldTipsShown() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<CustomGoldTips*>(child)) return true;
        return false;
    }

    TableFolder folder;
    // Null until open() has run, and press() uses it unchecked. The scene owns the layer, so the
    // pointer is stale once that scene is popped.
    BossLayer* layer = nullptr;
};

}  // namespace bossworld
