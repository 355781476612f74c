/*
 * Plays one chapter fight from the barrier panel to its settlement and back, driving the real
 * screens with touches and a loopback server. The constructor writes layouts and tables, resets
 * the table singleton and connects; the test then puts a server answer in place before the action
 * that asks for it. Two kinds of waiting alternate: runUntil for a network answer, framesUntil for
 * screens that need simulated time. Controllers and models are singletons shared with other tests,
 * so the destructor drops the ones the fight used.
 */
#include "CampaignWorld.h"

#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/Settlement/LayerSettlement.h"
#include "FormationModule/FormationModel.h"
#include "FormationModule/Screens/LayerFormation.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "support/Aim.h"
#include "support/ServerClock.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/SettlementFiles.h"
#include "support/peers/FightTables.h"

#include <json/json.h>

#include <string>

namespace {

// The whole way of a barrier fight over the loopback server: the barrier panel of River
// with Ford open, the line-up, the fight (one strike of the own fighter beats the enemy),
// its skip button, the result with a hero card (2001) and a quality-3 item (3002), the
// settlement's chain on its exports' events, the card's show and back on the panel.
class SettlementRoadTest : public CampaignWorld {
protected:
    SettlementRoadTest() {
        const std::string root = folder.packageRoot();
        // EXPECT is used because ASSERT macros return from the function, which a constructor does
        // not allow; a failed write is reported and construction goes on.
        EXPECT_TRUE(support::writeCommonWidgetLayouts(root));
        EXPECT_TRUE(support::writeBarrierPanelFiles(root));
        EXPECT_TRUE(support::writeChapterMapLayouts(root));
        EXPECT_TRUE(support::writeFightHudLayouts(root));
        EXPECT_TRUE(support::writeFightHudArmatures(root));
        EXPECT_TRUE(support::writeSettlementArmatures(root));
        FightTables tables;
        tables.skill(1);
        tables.writeTo(folder);
        // Both ids granted by the settlement reply, 2001 and 3002, need a row here. Gem's itemQua
        // of 3 is what the sparkle check at the end of the test rests on.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1\n3002,Gem,802,5,5,999,3,-1,-1\n"
                                 "11001,Gold,1,5,5,999,1,-1,-1\n11002,Coin,2,5,5,999,1,-1,-1\n");
        // The skip button shows at the clock's first tick.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10010,2\n10071,10|20|50\n10106,15\n10144,0\n");
        // Comes after the table writes, so that the next access builds the manager anew instead of
        // serving tables read earlier.
        DataManager::destroyInstance();
        // A constant source makes the course of the fight repeatable.
        FightRandom::setSource([] { return 0L; });
        // Fighter 77 takes the first of nine places; fightStart() gives its hero the same id.
        FormationModel::getInstance()->setFormation({77, 0, 0, 0, 0, 0, 0, 0, 0});
        connect();
        // Requests made while connecting are dropped here, so that later counts of sent bodies
        // start from nothing.
        server.clearRecords();
    }
    ~SettlementRoadTest() override {
        // The constant source is set statically and would outlast this fixture, so an empty one
        // replaces it.
        FightRandom::setSource({});
        FightModel::destroyInstance();
        FightController::destroyInstance();
        FormationModel::destroyInstance();
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    template <class T>
    static T* child(engine::Node* parent) {
        // Looks at direct children, in their order, and returns the first that is a T or derives
        // from it, or null. The parent itself must not be null.
        for (engine::Node* node : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    template <class T>
    static T* descendant(engine::Node* parent) {
        // Searches depth first: a node is tested before its own children, and a whole branch
        // before the next sibling. The parent itself is not a candidate.
        for (engine::Node* node : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
            if (T* deeper = descendant<T>(node)) return deeper;
        }
        return nullptr;
    }
    static engine::Vec2 middle() {
        engine::Director* director = engine::Director::getInstance();
        // The origin has to be added because the visible area need not start at zero: with origin
        // (0, 40) and size 960 by 640 the middle is (480, 360).
        return director->getVisibleOrigin() +
               engine::Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
    }
    bool framesUntil(const std::function<bool()>& done, int limit = 1500) {
        // A step is one frame of 0.02 s, so 1500 steps give about 30 simulated seconds. The
        // leading :: picks the global function that takes a step callback.
        return ::runUntil(done, limit, [this] { frame(0.02f); });
    }
    static std::string fightStart() {
        // An attack of 5000 against 100 hit points lets the first strike end the fight. The hero's
        // atkID of 1 matches the skill that the constructor writes to the tables.
        Json::Value hero = fightjson::fighter(0, Json::Value(Json::objectValue));
        hero["id"] = 77;
        hero["atkID"] = 1;
        hero["atk"] = 5000;
        Json::Value enemy = fightjson::fighter(4, Json::Value(Json::objectValue));
        enemy["hp"] = 100;
        enemy["curHp"] = 100;
        Json::Value heroes(Json::arrayValue);
        heroes.append(hero);
        Json::Value enemies(Json::arrayValue);
        enemies.append(enemy);
        Json::Value info(Json::objectValue);
        info["skipFlag"] = 0;
        info["petsInfo"] = fightjson::heroes(heroes, 0, 30);
        info["monstersInfo"] = fightjson::monsters(enemies, 0, 20);
        info["assitsInfo"]["iff"] = -1;
        info["assitsInfo"]["monsterRound"] = 0;
        info["assitsInfo"]["assitList"] = Json::Value(Json::arrayValue);
        Json::Value reply;
        reply["result"] = 1;
        reply["msg"] = "";
        reply["data"]["fightInfo"] = info;
        return reply::compact(reply);
    }
};

TEST_F(SettlementRoadTest, AFightSkippedFromThePanelSettlesAndComesBackOnTheNextBarrier) {
    support::ServerClock clock;
    clock.start(1000);
    progress({record(kFord, 0)});
    LayerBarrier* panel = openBarrierPanel(kRiver);
    ASSERT_NE(panel, nullptr);
    advance(0.3f);
    ASSERT_EQ(controller()->getCurrSelectedBarrier(), kFord);

    // The line-up asks for its tactics first.
    server.answer(10020, R"({"result":1,"msg":"","data":{"matrix":{"matrixList":[403],"matrixId":403}}})");
    // Both answers are set before the touch, since the touch starts the requests that need them.
    server.answer(FightController::kPveFight, fightStart());
    touchAt(panel->getFightButton()->convertToWorldSpace(engine::Vec2(0, 0)));
    auto* lineUp = dynamic_cast<SceneFormation*>(running());
    ASSERT_NE(lineUp, nullptr);
    // Each answer is waited for without simulated time, so that however late it comes the
    // fight and the settlement run the same simulated time after it.
    ASSERT_TRUE(runUntil([&] { return recorder.has(10020); }));
    // The handler is called directly with a null sender, so the widget id alone selects the fight
    // button.
    lineUp->getLayer()->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, UI_FORMATION_WIDGET_FIGHT);
    ASSERT_TRUE(runUntil([&] { return recorder.has(FightController::kPveFight); }));
    ASSERT_TRUE(framesUntil([] { return dynamic_cast<SceneFight*>(running()) != nullptr; }));
    // Fetched after the wait, because the fight scene becomes the running one some frames after
    // the answer.
    auto* fight = dynamic_cast<SceneFight*>(running());
    EXPECT_EQ(bodies(FightController::kPveFight).size(), 1u);

    engine::ui::Button* skip = fight->getLayerFightInfo()->getUi().btnSkip;
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->isVisible()) << "a chapter fight from 102001 on waits for its delay";
    // One second after the start at 1000, this is the first tick; the check before it proves that
    // the button was hidden until then.
    clock.tickAt(1001);
    ASSERT_TRUE(skip->isVisible());
    // Set before the skip, which leads to the settlement request. Item 3002 is listed first, so
    // its head is the one at index 0 below.
    server.answer(FightController::kPveSettlement,
                  R"({"result":1,"msg":"","rewards":[],"data":{"power":24,"coin":1100,"getCoin":100,"getExp":20,)"
                  R"("getItemList":[{"id":3002,"amount":2},{"id":2001,"amount":1}],"itemList":[],"petList":[]}})");
    touchAt(support::aimAt(skip));
    EXPECT_TRUE(fight->getSkip());
    // Three waits in order: frames until the request leaves, no simulated time until its answer is
    // heard, then frames until the layer exists.
    ASSERT_TRUE(framesUntil([&] { return !bodies(FightController::kPveSettlement).empty(); }));
    ASSERT_TRUE(runUntil([&] { return recorder.has(FightController::kPveSettlement); }));
    ASSERT_TRUE(framesUntil([&] { return fight->getLayerSettlement() != nullptr; }));
    const std::vector<std::string> results = bodies(FightController::kPveSettlement);
    ASSERT_EQ(results.size(), 1u);
    // Compared as text, so a renamed or additional field fails as well as a wrong value.
    EXPECT_EQ(results[0], R"({"flag":3,"guankaId":102001})");

    LayerSettlement* settlement = fight->getLayerSettlement();
    EXPECT_TRUE(settlement->getInfo().isWin);
    // The limit of 300 frames is about 6 simulated seconds. The hint alone does not tell how the
    // chain ended, hence the look into the log after it.
    ASSERT_TRUE(framesUntil([&] { return settlement->isHintShown(); }, 300));
    EXPECT_FALSE(logs.contains("the animation never reached its end"));
    ASSERT_EQ(settlement->getItemHeads().size(), 2u);
    advance(1.0f);
    EXPECT_NE(child<engine::Armature>(settlement->getItemHeads()[0]), nullptr) << "the quality-3 item sparkles";
    EXPECT_NE(settlement->getRoot()->getChildByName("nextBarrier"), nullptr) << "Ford is not the chapter's last";

    // Gives Ford (102001) a star value of 3. The panel, which had kFord selected at the start, is
    // expected back on kBank.
    server.answer(14001, R"({"result":1,"msg":"","data":{"fightRecord":{"10002":{"rewards":[],"gkrecord":[)"
                         R"({"id":102001,"daycount":1,"buycount":0,"star":3}]}}}})");
    touchAt(middle());
    LayerGetCard* card = child<LayerGetCard>(running());
    ASSERT_NE(card, nullptr) << "the hero card's show first";
    // The second tap has to wait for the continue mask, since it is meant to land on it and close
    // the card.
    ASSERT_TRUE(framesUntil([&] { return card->getContinueMask()->isVisible(); }));
    touchAt(middle());
    ASSERT_TRUE(framesUntil([] { return dynamic_cast<SceneChapter*>(running()) != nullptr; }));
    // The panel may sit deeper than the scene's direct children, hence the recursive search.
    ASSERT_TRUE(framesUntil([] { return descendant<LayerBarrier>(running()) != nullptr; }));
    frame();
    EXPECT_EQ(controller()->getCurrSelectedBarrier(), kBank) << "back on the next barrier";
    EXPECT_FALSE(controller()->getEnterNextBarrier()) << "a tap beside the next-barrier button";
}

}  // namespace
