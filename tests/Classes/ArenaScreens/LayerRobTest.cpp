/*
 * Plays the plunder screen against a loopback server that returns prepared JSON, checking both the
 * requests that leave and the widgets that change. The fixture writes the tables, gives the hero
 * two of fragment 9101 and connects; open() then prepares the main information, enters the screen
 * and waits for that reply. From there tests call the layer's handlers directly or tap its
 * widgets, with offerOpponents() as the shared way to a filled opponent list. Replies arrive over
 * later frames, so a test prepares the answer first, acts, and then waits with runUntil() before
 * it reads the result.
 */
#include "ArenaModule/RankTopModel.h"
#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/RecordItem.h"
#include "ArenaModule/Screens/RobItem.h"
#include "ArenaModule/Screens/RobResultItem.h"
#include "ArenaModule/Screens/SceneRob.h"
#include "Classes/ArenaModule/ArenaWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FightModule/FightController.h"
#include "MainModule/Screens/MainCityScene.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/ArenaLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The plunder screen against the loopback server. Tool 9001 has three fragments (9101,
// 9102, 9103), 9002 two (9201, 9202); both are always listed. One rob costs 6 energy.
class LayerRobTest : public ArenaWorld {
protected:
    LayerRobTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeArenaLayouts(folder.packageRoot()));
        // Row 10038 is the energy for one rob and 10099 the gold price that the shield offer
        // shows. Rows 10095 and 10104 name the same two tools, yet each tool gets a single head in
        // the list.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10038,6\n10095,9001|9002\n10099,35\n10104,9001|9002\n");
        // The last column links a tool to its fragments and is -1 for items without any. Coin,
        // Potion, Herb and Ore are there for the result rows of a tenfold rob.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,itemInfo,resId,itemTyp,locat,maxSta,itemQua,transNeed\n"
                                 "9001,Crown,A crown,901,2,2,1,5,9101|9102|9103\n9002,Ring,A ring,902,2,2,1,4,9201|9202\n"
                                 "9101,Crown piece 1,,911,6,6,99,5,-1\n9102,Crown piece 2,,912,6,6,99,5,-1\n"
                                 "9103,Crown piece 3,,913,6,6,99,5,-1\n9201,Ring piece 1,,921,6,6,99,4,-1\n"
                                 "9202,Ring piece 2,,922,6,6,99,4,-1\n11002,Coin,,1,5,5,99,1,-1\n"
                                 "3001,Potion,,301,1,1,99,1,-1\n3002,Herb,,302,1,1,99,1,-1\n"
                                 "3003,Ore,,303,1,1,99,1,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Lord\n20205,Owned\n20209,Missing pieces\n20210,Break the shield?\n"
                                 "20099,Held \n10220, pcs\n20207,Pay \n20077, gold\n20208,Use a token\n"
                                 "20198, robbed \n20199,done\n20200, robbed from \n20201,lost\n20202, failed\n"
                                 "20203, fended off\n20204,You\n");
        DataManager::getInstance()->resetAll();
        HeroData::holdItems({HeroData::item(1, 9101, 2)});
        connect();
    }
    ~LayerRobTest() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        RobController::destroyInstance();
        RobModel::destroyInstance();
        FightController::destroyInstance();
    }

    LayerRob* open(bool pushed, const std::string& mainInfo = R"({"result":1,"data":{"avoidtime":0,"avoidamount":2,"energy":10}})") {
        // The answer has to be in place before the scene starts, since the screen asks for it on
        // entering without further action.
        server.answer(RobController::kMainInfo, mainInfo);
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(engine::Scene::create());
        frame();
        SceneRob* scene = support::present(SceneRob::create(pushed), "SceneRob");
        if (pushed) {
            director->pushScene(scene);
        } else {
            director->replaceScene(scene);
        }
        frame();
        // EXPECT is used because an ASSERT needs a function that returns void; a failed wait is
        // reported and the layer is still returned.
        EXPECT_TRUE(runUntil([&] { return recorder.has(RobController::kMainInfo); }));
        return support::present(scene->layer(), "the layer of the scene");
    }
    // The fragment heads of the ring, by id.
    static std::vector<UIToolHeader*> ringChips(LayerRob* layer) {
        std::vector<UIToolHeader*> chips;
        for (engine::Node* child : layer->ui().chipBg->getChildren()) {
            auto* head = dynamic_cast<UIToolHeader*>(child);
            // The selected tool's own head hangs in the same node, so it is told apart by its id
            // and left out.
            if (head != nullptr && head->getToolId() != layer->selectedToolId()) chips.push_back(head);
        }
        return chips;
    }
    template <class T>
    static std::vector<T*> rowsIn(engine::ui::ScrollView* list) {
        std::vector<T*> rows;
        for (engine::Node* child : list->getChildren()) {
            if (auto* row = dynamic_cast<T*>(child)) rows.push_back(row);
        }
        return rows;
    }
    // A tap on the widget's centre, and the frame that delivers it.
    void release(engine::ui::Widget* widget) {
        engine::tap(widget->convertToWorldSpace(
            engine::Vec2(widget->getContentSize().width / 2, widget->getContentSize().height / 2)));
        frame();
    }
    // Offers three opponents for `fragId`: a player, a robot and a player.
    void offerOpponents(LayerRob* layer, int fragId) {
        // The robot is the one with a negative enemyId. The pro values 3, 0 and 5 cover a picture
        // of its own and two that share the same one.
        server.answer(RobController::kRefreshEnemy, R"({"result":1,"data":{"fightId":6006,"playerList":[
            {"name":"Cy","enemyId":501,"pro":3,"petResId":801,"level":22},
            {"name":"Bot","enemyId":-4,"pro":0},{"name":"Di","enemyId":502,"pro":5}]}})");
        // The second argument is the number held; 0 marks the fragment as missing, which is what
        // makes the layer ask for opponents.
        layer->onChipTouched(fragId, 0);
        ASSERT_TRUE(runUntil([&] { return recorder.has(RobController::kRefreshEnemy); }));
    }
    // Looks only at the running scene's direct children, so a pop-up nested inside a layer would
    // not be found.
    static bool sceneHas(const std::function<bool(engine::Node*)>& match) {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (match(child)) return true;
        }
        return false;
    }
};

TEST_F(LayerRobTest, EnteringShowsTokensCountdownToolsAndTheRing) {
    LayerRob* layer = open(false, R"({"result":1,"data":{"avoidtime":3725,"avoidamount":2,"energy":10}})");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ui().restNum->getString(), "2");
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    EXPECT_EQ(layer->ui().labTime->getString(), "01:02:05");
    EXPECT_TRUE(layer->ui().imgTime->isVisible());
    ASSERT_EQ(layer->toolHeads().size(), 2u);
    const float inner = layer->ui().list->getInnerContainerSize().height;
    EXPECT_EQ(inner, 500.0f) << "two rows are less than the view";
    UIToolHeader* second = layer->toolHeads().at(9002);
    // The first head sits 60 below the top and the next one 104 lower, so the second is at 500 -
    // 164 = 336.
    EXPECT_EQ(second->getPosition(), engine::Vec2(75, inner - 60 - 104));
    EXPECT_FLOAT_EQ(second->getScale(), 0.88f);
    EXPECT_EQ(layer->selectedToolId(), 9001) << "the first tool is selected";
    EXPECT_TRUE(layer->toolHeads().at(9001)->isSelected());
    const std::vector<UIToolHeader*> chips = ringChips(layer);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0]->getToolId(), 9101);
    EXPECT_EQ(chips[0]->getPosition(), engine::Vec2(350, 300 + 240)) << "straight above the centre";
    EXPECT_EQ(chips[0]->getMask(), nullptr) << "an owned fragment";
    ASSERT_NE(chips[1]->getMask(), nullptr);
    EXPECT_EQ(chips[1]->getMask()->getTextureName(), "Image/Icon/global/btn_kuang_zhuangbei_zhezhao.png");
    EXPECT_EQ(support::textsOf(server, RobController::kMainInfo), (std::vector<std::string>{""}));

    layer->selectTool(9002);
    advance(0.3f);
    EXPECT_EQ(layer->selectedToolId(), 9002);
    EXPECT_TRUE(ringChips(layer).empty()) << "two fragments: the head and name only";
    EXPECT_FALSE(layer->ui().chipBg->getChildren().empty());
}

TEST_F(LayerRobTest, NoListedToolLeavesTheListAndTheRingEmpty) {
    // In both tool rows -1 stands for an empty list. The tables are rewritten and reset before
    // open(), because the screen builds its heads from them on entering.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10038,6\n10095,-1\n10104,-1\n10099,35\n");
    DataManager::getInstance()->resetAll();
    LayerRob* layer = open(false);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->toolHeads().empty());
    EXPECT_TRUE(layer->ui().list->getChildren().empty());
    EXPECT_TRUE(layer->ui().chipBg->getChildren().empty());
    EXPECT_EQ(layer->selectedToolId(), -1);
}

TEST_F(LayerRobTest, RingPlacesTurnClockwiseFromTheTop) {
    LayerRob* layer = open(false);
    struct Case {
        int count;
        float firstDegrees;
    };
    // Odd counts start at the top, while even ones are turned by half a step: 360 / 4 = 90 gives
    // 45 and 360 / 6 = 60 gives 30. With four places the first is therefore at about (519.7,
    // 469.7).
    for (const Case& c : {Case{3, 0}, Case{4, 45}, Case{5, 0}, Case{6, 30}}) {
        SCOPED_TRACE(c.count);
        std::vector<engine::Vec2> places;
        layer->calcChipsPosition(c.count, places);
        ASSERT_EQ(places.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            // Measuring the angle from the top makes x follow the sine and y the cosine, so
            // growing angles run clockwise.
            const float angle = (c.firstDegrees + 360.0f / c.count * i) * 3.141592f / 180.0f;
            EXPECT_NEAR(places[i].x, 350 + std::sin(angle) * 240, 0.01f);
            EXPECT_NEAR(places[i].y, 300 + std::cos(angle) * 240, 0.01f);
        }
    }
}

TEST_F(LayerRobTest, AMissingFragmentAsksForOpponentsOnceAnOwnedOneTips) {
    LayerRob* layer = open(false);
    layer->onChipTouched(9101, 2);
    EXPECT_EQ(support::takeTip(), "Owned");
    EXPECT_FALSE(layer->ui().rob.panel->isVisible());

    offerOpponents(layer, 9102);
    EXPECT_TRUE(layer->ui().rob.panel->isVisible());
    EXPECT_EQ(support::textsOf(server, RobController::kRefreshEnemy), (std::vector<std::string>{R"({"fragId":9102})"}));
    const std::vector<RobItem*> rows = rowsIn<RobItem>(layer->ui().rob.list);
    ASSERT_EQ(rows.size(), 3u);
    const float inner = layer->ui().rob.list->getInnerContainerSize().height;
    EXPECT_EQ(inner, 420.0f);
    // With an inner height of 420 the rows land at 280, 147 and 14.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->getPosition(), engine::Vec2(0, inner - 140 - 133.0f * i)) << i;
    EXPECT_EQ(layer->ui().rob.energy->getString(), "6/10");

    layer->onChipTouched(9102, 0);
    frame();
    EXPECT_EQ(support::textsOf(server, RobController::kRefreshEnemy).size(), 1u) << "the same fragment keeps its rows";
    layer->onChipTouched(9103, 0);
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, RobController::kRefreshEnemy).size() == 2; }));
}

TEST_F(LayerRobTest, OpponentRowsOfferRobTenAgainstARobotAndBuyEnergyWhenShort) {
    LayerRob* layer = open(false);
    offerOpponents(layer, 9102);
    const std::vector<RobItem*> rows = rowsIn<RobItem>(layer->ui().rob.list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->ui().rob10->isVisible()) << "a player";
    EXPECT_TRUE(rows[1]->ui().rob10->isVisible()) << "a robot";
    EXPECT_EQ(rows[0]->ui().chance->getTextureName(), "Image/Icon/global/img_3gao.png");
    EXPECT_EQ(rows[1]->ui().chance->getTextureName(), "Image/Icon/global/img_1jidi.png") << "pro 0";
    EXPECT_EQ(rows[2]->ui().chance->getTextureName(), "Image/Icon/global/img_1jidi.png") << "pro 5";
    EXPECT_EQ(rows[0]->ui().name->getString(), "Cy");

    // Ten robs need 10 * 6 = 60 energy and only 10 is there, so the purchase layer opens and no
    // request leaves. The single rob below needs 6 and goes through with the same energy.
    release(rows[1]->ui().rob10);
    EXPECT_TRUE(sceneHas([](engine::Node* n) { return dynamic_cast<LayerCommonBuy*>(n) != nullptr; }))
        << "10 energy is not 60";
    EXPECT_TRUE(support::textsOf(server, RobController::kRobTen).empty());
    release(rows[1]->ui().rob);
    ASSERT_TRUE(runUntil([&] { return !support::bodiesOf(server, FightController::kRobFight).empty(); }));
    EXPECT_EQ(support::bodiesOf(server, FightController::kRobFight)[0]["enemyId"].asInt(), -4);
}

TEST_F(LayerRobTest, UnderTheShieldARobotIsFoughtAtOnceAPlayerAfterConfirming) {
    LayerRob* layer = open(false, R"({"result":1,"data":{"avoidtime":600,"avoidamount":0,"energy":10}})");
    offerOpponents(layer, 9102);
    const engine::Scene* robScene = engine::Director::getInstance()->getRunningScene();
    layer->onRob(-4, 1);
    // The request can reach the server before the frame that swaps in the fight's loading
    // scene, which would then take the next pop-up with the old scene.
    ASSERT_TRUE(runUntil([&] {
        return support::bodiesOf(server, FightController::kRobFight).size() == 1 &&
               engine::Director::getInstance()->getRunningScene() != robScene;
    }));
    // A robot's negative id skips the question, so no pop-up may be up before the player is tried.
    EXPECT_TRUE(support::popups().empty());
    layer->onRob(501, 1);
    ASSERT_EQ(support::popups().size(), 1u);
    frame();
    EXPECT_EQ(support::bodiesOf(server, FightController::kRobFight).size(), 1u) << "not before the answer";
    CustomPop* pop = support::popups()[0];
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([&] { return support::bodiesOf(server, FightController::kRobFight).size() == 2; }));
    EXPECT_EQ(support::bodiesOf(server, FightController::kRobFight)[1]["enemyId"].asInt(), 501);
}

TEST_F(LayerRobTest, RobTenResultsWithAndWithoutAFragment) {
    LayerRob* layer = open(false);
    offerOpponents(layer, 9102);
    // Energy is 10 here as in the test of the rows, yet the request leaves: the check for 60
    // energy lies on the way from the row's button, and onRob() does not repeat it.
    layer->onRob(-4, 10);
    EXPECT_FALSE(layer->ui().rob.panel->isVisible());
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, RobController::kRobTen) == std::vector<std::string>{""}; }));

    // The outcome does not come as the reply to the request but as a message of its own, so it is
    // pushed. It holds two robs, one with four items and one with none.
    server.push(RobController::kRobTenResult, R"({"result":1,"data":{"robflag":0,"costEnergy":6,"getCoin":50,
        "getItemList":[[{"id":3003,"amount":1},{"id":3001,"amount":2},{"id":11002,"amount":50},{"id":3002,"amount":1}],[]]}})");
    ASSERT_TRUE(runUntil([&] { return layer->ui().result.panel->isVisible(); }));
    const std::vector<RobResultItem*> rows = rowsIn<RobResultItem>(layer->ui().result.list);
    ASSERT_EQ(rows.size(), 2u);
    const float inner = layer->ui().result.list->getInnerContainerSize().height;
    // The list is one slot longer than its two rows: the second stands at 690 - 460 = 230, which
    // leaves 230 free beneath it.
    EXPECT_EQ(inner, 690.0f) << "three rows of 230";
    EXPECT_EQ(rows[1]->getPosition(), engine::Vec2(0, inner - 460));
    EXPECT_EQ(rows[0]->ui().energy->getString(), "-6");
    EXPECT_EQ(rows[0]->ui().index->getTextureName(), "Image/UIBarrier/SweepTitle/img_1ci.png");
    std::vector<int> shown;
    for (engine::Node* child : rows[0]->ui().root->getChildren()) {
        if (auto* head = dynamic_cast<UIToolHeader*>(child)) shown.push_back(head->getToolId());
    }
    // Items arrive as 3003, 3001, 11002, 3002; sorted by id, the coin 11002 comes last and no
    // place is left for it.
    EXPECT_EQ(shown, (std::vector<int>{3001, 3002, 3003})) << "the three lowest ids";
    EXPECT_TRUE(layer->ui().result.again->isVisible());
    EXPECT_FALSE(layer->ui().result.finish->isVisible());

    server.push(RobController::kRobTenResult,
                R"({"result":1,"data":{"robflag":1,"fragId":9102,"costEnergy":12,"getItemList":[[]]}})");
    // The panel is still visible from the first result, so the wait looks at the finish button
    // instead.
    ASSERT_TRUE(runUntil([&] { return layer->ui().result.finish->isVisible(); }));
    EXPECT_FALSE(layer->ui().result.again->isVisible());
    bool named = false;
    for (engine::Node* child : layer->ui().result.list->getChildren()) {
        auto* label = dynamic_cast<engine::ui::Text*>(child);
        // Name and font size must match on one and the same label, so a name in another size
        // elsewhere in the list does not count.
        named = named || (label != nullptr && label->getString() == "Crown piece 2" && label->getFontSize() == 45);
    }
    EXPECT_TRUE(named);
    // The first number now follows the result's costEnergy of 12, while the energy at hand stays
    // at 10.
    EXPECT_EQ(layer->ui().rob.energy->getString(), "12/10");
}

TEST_F(LayerRobTest, ComposeDetailAndTheShieldOffer) {
    LayerRob* layer = open(false, R"({"result":1,"data":{"avoidtime":0,"avoidamount":0,"energy":10}})");
    // Only 9101 is held, so composing the selected crown ends in a tip. The handler is called
    // without a sender and picks the action by the button id.
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerRob::BTN_COMPOSE);
    EXPECT_EQ(support::takeTip(), "Missing pieces");
    HeroData::holdItems({HeroData::item(1, 9101, 1), HeroData::item(2, 9102, 1), HeroData::item(3, 9103, 1)});
    layer->initToolsAndChips();
    server.answer(RobController::kCompose,
                  R"({"result":1,"data":{"itemList":[{"id":9,"templateId":9001,"stack":1,"stat":"I"}]}})");
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerRob::BTN_RAPID_COMPOSE);
    ASSERT_TRUE(runUntil([&] { return layer->ui().detail.panel->isVisible(); }));
    EXPECT_EQ(support::textsOf(server, RobController::kCompose), (std::vector<std::string>{R"({"flag":1,"id":9001})"}));
    EXPECT_EQ(layer->ui().detail.amount->getString(), "Held 1 pcs");
    EXPECT_EQ(layer->ui().detail.name->getString(), "Crown");

    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerRob::BTN_REST);
    EXPECT_TRUE(layer->ui().restPanel.panel->isVisible());
    EXPECT_EQ(layer->ui().restPanel.word1->getString(), "Pay 35 gold") << "the table's price";
    EXPECT_EQ(layer->ui().restPanel.icon->getTextureName(), "Image/Icon/global/img_yuanbao.png");
    // One token is enough to change the offer: gold is asked only when there is none. showRest()
    // reads the amount anew on each call.
    RobModel::getInstance()->setAvoidamount(1);
    layer->showRest();
    EXPECT_EQ(layer->ui().restPanel.word1->getString(), "Use a token");
}

TEST_F(LayerRobTest, RecordsLeaveSkippedSlotsAndSayWhoRobbedWhom) {
    struct Case {
        int succflag;
        int flag;
        std::string sentence;
    };
    // Flag 1 tells of a rob against the hero and opens with "You", flag 0 of one by the hero, and
    // another value such as 2 gives an empty sentence. A coloured part is written as colour, two
    // colons and text between bars. The split literal before done is needed because a hex escape
    // takes in all hex digits that follow, and d is one.
    const Case cases[] = {
        {1, 0, "|0xFFF9F0::Cy| robbed |0xFFF9F0::Crown piece 1|\xEF\xBC\x8C" "done"},
        {1, 1, "You|0xFFF9F0::Cy| robbed from |0xFFF9F0::Crown piece 1|\xEF\xBC\x8C" "lost"},
        {0, 0, "|0xFFF9F0::Cy| failed"},
        {0, 1, "You|0xFFF9F0::Cy| fended off"},
        {1, 2, ""},
    };
    for (const Case& c : cases) {
        tagROB_RECORDS_INFO record;
        record.nickname = "Cy";
        record.itemName = "Crown piece 1";
        record.succflag = c.succflag;
        record.flag = c.flag;
        EXPECT_EQ(RecordItem::sentenceOf(record), c.sentence) << c.succflag << "/" << c.flag;
    }
    LayerRob* layer = open(false);
    // The entry with itemId 0 gets no row. The first entry has flag 2 and so an empty sentence,
    // but it is still listed.
    server.answer(RobController::kRobRecord, R"({"result":1,"data":{"recordList":[
        {"nickname":"Cy","itemId":9101,"succflag":1,"flag":2,"datetime":"05-01"},{"nickname":"Bo","itemId":0},
        {"nickname":"Di","itemId":9102,"flag":1,"datetime":"05-02"}]}})");
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerRob::BTN_RECORD);
    advance(1.0f);
    ASSERT_TRUE(runUntil([&] { return !rowsIn<RecordItem>(layer->ui().recordPanel.list).empty(); }));
    const std::vector<RecordItem*> rows = rowsIn<RecordItem>(layer->ui().recordPanel.list);
    ASSERT_EQ(rows.size(), 2u);
    const float inner = layer->ui().recordPanel.list->getInnerContainerSize().height;
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(0, inner - 160));
    // Slots are 160 high and counted by the entry's place in the reply: the third one is at 3 *
    // 160 = 480 below the top.
    EXPECT_EQ(rows[1]->getPosition(), engine::Vec2(0, inner - 480)) << "the skipped entry keeps its slot";
    EXPECT_EQ(rows[0]->ui().date->getString(), "05-01");
}

TEST_F(LayerRobTest, BackPopsAPushedScreenElseOpensTheCity) {
    for (bool pushed : {true, false}) {
        SCOPED_TRACE(pushed);
        LayerRob* layer = open(pushed);
        engine::Scene* screen = engine::Director::getInstance()->getRunningScene();
        layer->onBtnBack(nullptr, TouchType::ENDED);
        frame();
        EXPECT_NE(engine::Director::getInstance()->getRunningScene(), screen);
        // One comparison covers both rounds: a pushed screen must not lead to the city and a
        // replaced one must.
        EXPECT_EQ(dynamic_cast<MainCityScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr, !pushed);
    }
}

TEST_F(LayerRobTest, BackFromAFightRebuildsWithTheSameToolSelected) {
    LayerRob* layer = open(false);
    layer->selectTool(9002);
    advance(0.3f);
    engine::Director* director = engine::Director::getInstance();
    // The empty scene stands in for the fight; while it covers the screen the stock changes, and
    // popping it makes the layer enter again.
    director->pushScene(engine::Scene::create());
    frame();
    HeroData::holdItems({HeroData::item(5, 9201, 1)});
    director->popScene();
    frame();
    EXPECT_EQ(layer->selectedToolId(), 9002);
    EXPECT_TRUE(layer->toolHeads().at(9002)->isSelected());
}

// The dev peers' default world, whose answers the host plays with.
TEST_F(LayerRobTest, TheDevWorldAnswersTheScreensRequests) {
    std::ifstream file(std::string(VARDEL_SOURCE_DIR) + "/tools/devpeers/game-script.json");
    std::ostringstream textOfFile;
    textOfFile << file.rdbuf();
    const Json::Value answers = reply::object(support::parsed(textOfFile.str()), "answers");
    for (int command : {RobController::kMainInfo, RobController::kRefreshEnemy, RobController::kRobRecord,
                        RobController::kRobTen}) {
        // A command that the script lacks yields a null value here, which fails isObject() and
        // puts the command's number in the message.
        const Json::Value& answer = answers[std::to_string(command)];
        ASSERT_TRUE(answer.isObject()) << command;
        server.answer(command, reply::compact(answer));
    }
    // open() sets the main information itself and its default would replace the answer from the
    // loop, so the script's own is handed over.
    LayerRob* layer = open(false, reply::compact(answers["14021"]));
    EXPECT_EQ(layer->ui().restNum->getString(), "1");
    layer->onChipTouched(9102, 0);
    ASSERT_TRUE(runUntil([&] { return rowsIn<RobItem>(layer->ui().rob.list).size() == 3; }));
    EXPECT_GT(RobModel::getInstance()->getRobFightId(), 0);
    EXPECT_EQ(rowsIn<RobItem>(layer->ui().rob.list)[2]->ui().rob10->isVisible(), true) << "one robot";
    layer->onRob(-1, 10);
    ASSERT_TRUE(runUntil([&] { return rowsIn<RobResultItem>(layer->ui().result.list).size() == 2; }));
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerRob::BTN_RECORD);
    advance(1.0f);
    ASSERT_TRUE(runUntil([&] { return rowsIn<RecordItem>(layer->ui().recordPanel.list).size() == 1; }));
    const Json::Value& leaderboard = answers["12030"];
    ASSERT_TRUE(leaderboard.isObject());
    // No request is made for the leaderboard: its data goes straight into the model, to see that
    // the model can read it.
    RankTopModel::getInstance()->initFromSvr(reply::object(leaderboard, "data"));
    EXPECT_FALSE(RankTopModel::getInstance()->getRankTopData(RANK_TOP_LEVEL).empty());
    // The fixture's destructor does not cover this singleton, so the test removes it itself.
    RankTopModel::destroyInstance();
}

}  // namespace
