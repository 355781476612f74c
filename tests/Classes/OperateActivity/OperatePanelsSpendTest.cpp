/*
 * Takes the activity screen's spending panels (month cards, super friend, plan, limited goods, VIP
 * packs, exchanges) through taps, model changes and server replies, and checks widgets, dots, tips
 * and requests. The fixture writes tables and layouts, sets the player's balances and stores
 * answers for the two requests the screen is built from; a test then calls open() and, except for
 * the month card, selects a tab. Purchases and claims have no stored answer: a test waits for the
 * request and pushes the reply itself, so it can look at the state in between. Player, heroes and
 * activities live in singletons that tests alter midway, so the destructor removes them.
 */
#include "Classes/OperateActivity/OperateActScreenFixture.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "OperateActivity/Screens/OperateActScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/OperateActLayouts.h"
#include "support/fixtures/OperatePanelsSpendLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::ui::Helper;
using support::parsed;

constexpr long long kNow = 1767139200;
// An hour before the clock's start, so the open and create times in the reply lie in the past.
constexpr long long kOpened = kNow - 3600;
constexpr int kHeroTemplate = 2001;

// Builds one activity as JSON. The id is what a tab is found by, the kind goes into actTyp and is
// what searchActivyByType() takes: activity(400, 4, 2) is tab 400 and kind 4.
std::string activity(int id, int kind, int tag, int disappear = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"tips":"Act )" + std::to_string(id) + R"(","actTyp":)" +
           std::to_string(kind) + R"(,"tag":)" + std::to_string(tag) + R"(,"res":7,"tips2":"Hurry",)" +
           R"("timeTyp":1,"serverTimeA":30,"openTime":0,"endTime":86400,"disappear":)" + std::to_string(disappear) +
           "}";
}

// A task of an activity: its limit or level, price, costs and reward.
std::string task(int id, int owner, int amount1, const std::string& price = "", const std::string& amount3 = "",
                 const std::string& reward = "11002;100") {
    // The owner written to actTyp is an activity's id, not its kind: task(401, 400, 2001) belongs
    // to the activity with id 400, whose own actTyp is 4. amount1 is put in quotes, so it travels
    // as a string although the parameter is an int.
    return R"({"id":)" + std::to_string(id) + R"(,"actTyp":)" + std::to_string(owner) + R"(,"amount1":")" +
           std::to_string(amount1) + R"(","price":")" + price + R"(","amount3":")" + amount3 + R"(","actInfo":"Good )" +
           std::to_string(id) + R"(","reward":")" + reward + R"("})";
}

// Month card 200, super friend 400 (hero 2001), the plan 500 of seven tiers from level 5,
// VIP packs 1400 for VIP 3, 5 and 7, exchanges 1500 and limited goods 1600.
std::string supplement() {
    // The first task has no comma and each later one is added with its comma in front, so the
    // joined text stays valid JSON.
    std::string infos = task(401, 400, kHeroTemplate);
    // Tier t gets the id 501 + t and the level 5 + 5 * t: 501 asks for level 5, 505 for 25 and 507
    // for 35.
    for (int tier = 0; tier < 7; ++tier) infos += "," + task(501 + tier, 500, 5 + 5 * tier);
    infos += "," + task(1401, 1400, 3, "100|50") + "," + task(1402, 1400, 5, "300|200") + "," +
             task(1403, 1400, 7, "500|400");
    // 1501 payable once more, 1502 used up, 1503 too dear, 1504 free of costs, 1505 a cost
    // without its amount.
    infos += "," + task(1505, 1500, 2, "", "11002") + "," + task(1502, 1500, 2, "", "11002;10") + "," +
             task(1504, 1500, 2) + "," + task(1503, 1500, 2, "", "11003;999") + "," +
             task(1501, 1500, 2, "", "11002;10|11003;0");
    // A price is the old price, then the one to pay: "100|80" costs 80 gold. The 3 is how often a
    // good may be bought.
    for (int good = 0; good < 4; ++good) infos += "," + task(1601 + good, 1600, 3, "100|80");
    return R"({"result":1,"data":{"ActiveTimeList":[)" + activity(200, 2, 1) + "," + activity(400, 4, 2) + "," +
           activity(500, 5, 3) + "," + activity(1400, 14, 4) + "," + activity(1500, 15, 5) + "," +
           activity(1600, 16, 6) + R"(],"ActiveInfoList":[)" + infos + "]}}";
}

// What the player has done so far: tier 501 claimed, pack 1401 bought, exchange 1501 made once of
// two times and 1502 twice, good 1601 bought three times of three. Good 1602 has an entry with
// count 0, while 1603 and 1604 have none; the dot for limited goods depends on that difference.
const std::string kProgress =
    R"({"result":1,"data":{"openTime":)" + std::to_string(kOpened) + R"(,"createTime":)" + std::to_string(kOpened) +
    R"(,"remaday":3,"card2Status":false,"buyTyp5":false,"level":20,"actTyp5":[501],"actTyp14":[1401],)"
    R"("commontyp15":[{"actTyp":1501,"condition":1},{"actTyp":1502,"condition":2}],)"
    R"("commontyp16":[{"actTyp":1601,"condition":3},{"actTyp":1602,"condition":0}]}})";

// Names the task and nothing else, so no balance changes through this reply's data.
std::string claimReply(int taskId) { return R"({"result":1,"data":{"taskId":)" + std::to_string(taskId) + "}}"; }

// Starts a test with VIP 5, 1000 gold, 50 coin, no score and one hero of template 1001. The
// expectations count on these values: a cost of 10 coin is payable, one of 999 score is not.
class OperatePanelsSpendTest : public operatetest::OperateActScreenFixture {
protected:
    OperatePanelsSpendTest() {
        clock.start(kNow);
        folder.writePackageTable(DATA_ACTIVITY_SORT,
                                 "id,tips,actTyp,tag,timeTyp,serverTime,serverTimeA,roleTime,openTime,endTime,sign,res,"
                                 "disappear,tips2,data\n");
        folder.writePackageTable(DATA_ACTIVITY, "id,tips,actTyp,refTyp,amount1,amount2,price,actInfo,check,reward\n");
        // The panels join these pieces with numbers, so the blanks in the rows matter: "Left ", 3
        // and " days" give "Left 3 days".
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20237,No card\n20238,Left \n10150, days\n20101, Lv\n"
                                 "20239,VIP too low\n20240,Not claimed\n20243, needed\n20234,Bought\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10123,3\n10124,500\n10125,30\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemTyp,itemName,resId,itemQua\n11001,9,Gold,11001,4\n"
                                 "11002,9,Coin,11002,3\n11003,9,Score,11003,3\n");
        // Drops an instance left from before, so that the next use starts from the tables just
        // written.
        DataManager::destroyInstance();
        support::writeOperateActLayouts(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        support::writePng(folder.packageRoot() + "Image/Icon/global/bg_tongyong.png", 100, 100);
        // The template differs from kHeroTemplate on purpose of the super friend test: with hero
        // 2001 in this list the offer would not be shown.
        HeroModel::getInstance()->initData(parsed(R"([{"id":1,"templateId":1001,"type":1,"level":20,"stars":1}])"));
        player()->vipLevel = 5;
        player()->gold = 1000;
        player()->coin = 50;
        player()->score = 0;
        // Stands in for the VIP scene: notes the panel and page asked for and returns an empty
        // scene. A test has to pop that scene to get back to the activity screen.
        routes::vipScene.set([this](int panel, int page) {
            vipScenes.emplace_back(panel, page);
            return engine::Scene::create();
        });
        connect();
        // Both answers have to be stored before a test calls open(), which asks for them.
        server.answer(OperateActController::kSupplementTable, supplement());
        server.answer(OperateActController::kActInfo, kProgress);
    }
    ~OperatePanelsSpendTest() override {
        // The scenes go first and get a frame to unwind, while the models and the controller
        // behind their layers still exist.
        engine::Director::getInstance()->popToRootScene();
        frame();
        // The lambda captures this fixture, so the route must not keep it once the fixture is
        // gone.
        routes::vipScene.set(nullptr);
        OperateActController::destroyInstance();
        OperateActModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
    }
    static MainParam* player() { return MainModel::getInstance()->getMainParam(); }
    // Rebuilt as the frame does when the panel's activity changed.
    static void rebuild(OperateActLayer* layer, int kind, void (OperateActLayer::*update)()) {
        // A panel whose panelBuilt is set is left as it is, so the flag has to be cleared before
        // the update. The pointer type fits updates without arguments; updateFinacialInfo() takes
        // a bool, so the plan test clears the flag itself.
        layer->searchActivyByType(kind)->panelBuilt = false;
        (layer->*update)();
    }
    template <class T>
    static T* seek(engine::Node* root, const std::string& name) {
        // Gives null when the widget of that name is not a T.
        return dynamic_cast<T*>(support::widget<engine::ui::Widget>(root, name));
    }
    template <class T>
    static size_t countOn(engine::Node* parent) {
        size_t count = 0;
        // Looks at direct children only: a T further down is not counted, while an object of a
        // class derived from T is.
        for (engine::Node* child : parent->getChildren()) count += dynamic_cast<T*>(child) ? 1 : 0;
        return count;
    }
    // The not-enough-gold pop-ups under that parent, closed.
    static size_t closeGoldTips(engine::Node* parent) {
        // Collects first and removes afterwards, since removeFromParent() changes the child list
        // that the loop walks over.
        std::vector<engine::Node*> found;
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<CustomGoldTips*>(child)) found.push_back(child);
        for (engine::Node* tips : found) tips->removeFromParent();
        return found.size();
    }
    // Counts what has reached the server. A request still on its way is missing from the count,
    // which is why the tests wait for it with runUntil().
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
    static engine::Node* running() { return engine::Director::getInstance()->getRunningScene(); }

    // Panel and page of each VIP scene opened, in order. Entries stay until the test ends, so a
    // later check sees the earlier ones too.
    std::vector<std::pair<int, int>> vipScenes;
};

TEST_F(OperatePanelsSpendTest, TheMonthCardShowsTheDaysLeftAndEachCardsButtonOrMark) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The test selects no tab: the screen opens on the month card, which is kind 2.
    ASSERT_EQ(layer->getSelectedKind(), 2);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlCard->isVisible());
    EXPECT_FALSE(support::widget<engine::ui::ImageView>(tabOf(layer, 200), "dian")->isVisible());
    struct Case {
        int days;
        bool extreme;
        const char* text;
        bool buy1;
    };
    // 3 and 4 days lie on either side of the limit for buying again: at 3 the button is back, at 4
    // the mark stands in its place. The second card's button follows card2Status. The last case
    // leaves both buttons visible, which the taps at the end of the test need.
    const Case cases[] = {{3, false, "Left 3 days", true},
                          {4, false, "Left 4 days", false},
                          {-1, true, "", true},
                          {0, false, "No card", true}};
    OperateActModel* model = OperateActModel::getInstance();
    for (const Case& c : cases) {
        model->parseOprateActInfo(parsed(R"({"remaday":)" + std::to_string(c.days) + R"(,"card2Status":)" +
                                         (c.extreme ? "true" : "false") + "}"));
        // The getter returns a reference, so this sets the flag in the model. It is raised before
        // each rebuild, so that the check at the end of the loop shows the rebuild lowering it.
        model->getIsBuyMonthCard() = true;
        rebuild(layer, 2, &OperateActLayer::updateRemadayInfo);
        EXPECT_EQ(ui.cardLabTime->getString(), c.text) << c.days;
        EXPECT_EQ(ui.btnBuy1->isVisible(), c.buy1) << c.days;
        EXPECT_EQ(ui.imgState1->isVisible(), !c.buy1) << c.days;
        EXPECT_EQ(ui.btnBuy2->isVisible(), !c.extreme) << c.days;
        EXPECT_EQ(ui.imgState2->isVisible(), c.extreme) << c.days;
        EXPECT_FALSE(model->getIsBuyMonthCard()) << "taken into account";
    }
    // Shown again without a change: nothing is rebuilt, the bought flags stay.
    model->getIsBuyMonthCard() = true;
    model->getIsBuyExtremeCard() = true;
    // The 9 days reach the model, yet the label keeps the text of the last case, because
    // panelBuilt is still set and the update does nothing.
    model->parseOprateActInfo(parsed(R"({"remaday":9})"));
    layer->updateRemadayInfo();
    EXPECT_EQ(ui.cardLabTime->getString(), "No card");
    EXPECT_TRUE(model->getIsBuyMonthCard());
    EXPECT_TRUE(model->getIsBuyExtremeCard());

    // The VIP scene opened by a tap is popped before the next one, so that the second tap lands on
    // the panel again.
    for (engine::ui::Button* buy : {ui.btnBuy1, ui.btnBuy2}) {
        tapOn(buy);
        engine::Director::getInstance()->popScene();
        frame();
    }
    EXPECT_EQ(vipScenes, (std::vector<std::pair<int, int>>{{1, -1}, {1, -1}}));
}

TEST_F(OperatePanelsSpendTest, TheSuperFriendIsListedWhileThePlayerLacksTheHero) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(tabOf(layer, 400), nullptr);
    EXPECT_TRUE(support::widget<engine::ui::ImageView>(tabOf(layer, 400), "dian")->isVisible());
    select(layer, 400);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlShow->isVisible());
    EXPECT_EQ(countOn<engine::Armature>(ui.pnlShow), 1u);
    tapOn(ui.btnVip10);
    EXPECT_EQ(vipScenes, (std::vector<std::pair<int, int>>{{0, 11}}));

    // Found by kind 4, this is the activity with id 400. Its one task carries the wanted hero's
    // template, 2001, in amount1.
    OPERATE_ACT_SORT_ITEM* offer = layer->searchActivyByType(4);
    // With disappear at -1 as well as at 0 the hero list decides: owning template 2001 gives
    // false, an empty list gives true.
    for (int disappear : {-1, 0}) {
        offer->disappear = disappear;
        HeroModel::getInstance()->initData(
            parsed(R"([{"id":2,"templateId":)" + std::to_string(kHeroTemplate) + R"(,"type":1,"level":1}])"));
        EXPECT_FALSE(layer->isSuperFriendExhibition(false)) << disappear;
        HeroModel::getInstance()->initData(parsed("[]"));
        EXPECT_TRUE(layer->isSuperFriendExhibition(false)) << disappear;
    }
    // The hero list is still empty from the loop, which alone would give true; without a task
    // there is no hero to offer.
    offer->infos.clear();
    EXPECT_FALSE(layer->isSuperFriendExhibition(false)) << "no task names a hero";
}

TEST_F(OperatePanelsSpendTest, ThePlanLaysItsTiersOutThreeARowAndBuysOnlyWithVipAndGold) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 500);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlGrown->isVisible());
    // Seven tiers at three a row need three rows. Counted from 0, layer6 stands alone in the
    // third: 6 / 3 is row 2 and 6 % 3 is column 0, hence its place at the left edge near the
    // bottom.
    EXPECT_FLOAT_EQ(ui.svGrown->getInnerContainerSize().height, 430);
    auto* last = dynamic_cast<engine::ui::Widget*>(ui.svGrown->getChildByName("layer6"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getPosition(), engine::Vec2(25, 20));
    // 5 + 5 * 6 is 35; the blank before "Lv" comes from the text row.
    EXPECT_EQ(seek<engine::ui::Text>(last, "Lab_Level")->getString(), "35 Lv");
    // Not bought: reached tiers show their tips, no effect.
    auto head = [&](int tier) {
        // Searches anew on each call, so that checks after a purchase or a claim see the icon then
        // on the panel and not one kept from before.
        return dynamic_cast<UIToolHeader*>(
            seek<engine::ui::Layout>(ui.svGrown->getChildByName("layer" + std::to_string(tier)), "Pnl_Item")
                ->getChildByName("icon"));
    };
    ASSERT_NE(head(1), nullptr);
    EXPECT_EQ(head(1)->getChildByName("AniZhuangbeiEffe"), nullptr);
    EXPECT_TRUE(ui.grownBtnBuy->isVisible());
    EXPECT_FALSE(ui.grownState->isVisible());

    // VIP 2 is too low, and the gold is taken away as well before the tap. Only the VIP pop-up
    // appears, so the level is tested before the gold.
    player()->vipLevel = 2;
    EXPECT_FALSE(layer->isFinacialHave());
    player()->gold = 0;
    tapOn(ui.grownBtnBuy);
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups().front()->getText(), "VIP too low");
    EXPECT_EQ(countOn<CustomGoldTips>(running()), 0u);
    CustomPop* pop = support::popups().front();
    // Confirms the pop-up as a tap on its button would, which leads to the VIP scene.
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    frame();
    EXPECT_EQ(vipScenes, (std::vector<std::pair<int, int>>{{1, -1}}));
    engine::Director::getInstance()->popScene();
    // Back on screen it asks for the activities again.
    ASSERT_TRUE(runUntil([&] { return sent(OperateActController::kActInfo) == 2; }));
    // A request seen at the server is not yet a reply taken in by the client. Waiting for both
    // keeps the second reply from arriving amid the taps that follow.
    ASSERT_TRUE(runUntil([&] { return support::timesOf(recorder.commands(), OperateActController::kActInfo) == 2; }));
    frame();

    player()->vipLevel = 3;
    // The gold is still 0 here, so isFinacialHave() goes by the VIP level and does not ask for the
    // price; the tap below does.
    EXPECT_TRUE(layer->isFinacialHave());
    tapOn(ui.grownBtnBuy);
    EXPECT_EQ(closeGoldTips(running()), 1u);
    player()->gold = 1000;
    tapOn(ui.grownBtnBuy);
    ASSERT_TRUE(runUntil([&] { return sent(OperateActController::kFinancial) == 1; }));
    EXPECT_EQ(sent(OperateActController::kFinancial), 1u);

    // No answer is stored for this command, so the plan stays unbought until this push with
    // buyTyp5 set.
    server.push(OperateActController::kFinancial, R"({"result":1,"data":{"buyTyp5":true,"getGold":500}})");
    ASSERT_TRUE(runUntil([&] { return ui.grownState->isVisible(); }));
    EXPECT_FALSE(ui.grownBtnBuy->isVisible());
    EXPECT_EQ(support::takeTip(), "Bought");
    // The player's level is 20. Tier 1 needs 10 and may be claimed, tier 0 is already in actTyp5,
    // and tier 4 needs 5 + 5 * 4 = 25.
    EXPECT_NE(head(1)->getChildByName("AniZhuangbeiEffe"), nullptr) << "level 10 reached";
    EXPECT_EQ(head(0)->getChildByName("AniZhuangbeiEffe"), nullptr) << "claimed";
    EXPECT_EQ(head(4)->getChildByName("AniZhuangbeiEffe"), nullptr) << "level 25 not reached";
    tapOn(head(1));
    ASSERT_TRUE(runUntil([&] { return sent(OperateActController::kActPrize) == 1; }));
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"getItemId":-1,"taskId":502})"));

    server.push(OperateActController::kActPrize, claimReply(502));
    ASSERT_TRUE(runUntil([&] { return head(1)->getChildByName("AniZhuangbeiEffe") == nullptr; }));
    EXPECT_NE(head(2)->getChildByName("AniZhuangbeiEffe"), nullptr) << "the other tiers stay";

    // A claim the model has not recorded changes no tier.
    std::vector<int>& claimed = OperateActModel::getInstance()->getActTyp5();
    // The list is a reference into the model and 502 was claimed last, so this takes that claim
    // out again and leaves 501.
    claimed.pop_back();
    // Discards a tip left from the steps before, so that the one read below belongs to this
    // update.
    support::takeTip();
    layer->searchActivyByType(5)->panelBuilt = false;
    layer->updateFinacialInfo(true);
    EXPECT_EQ(support::takeTip(), "Not claimed");
}

TEST_F(OperatePanelsSpendTest, LimitedGoodsShowWhatIsLeftAndCountAPurchaseInTheirCell) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 1600);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    // A cell takes its own width plus a gap of 16, and there are four goods.
    EXPECT_FLOAT_EQ(ui.scrollItem->getInnerContainerSize().width, 4 * (support::kLimitCellWidth + 16));
    // Cells carry the task id as their tag. They are looked up at each use because a rebuild makes
    // new ones; an id without a cell gives null.
    auto cellOf = [&](int id) -> engine::ui::Widget* {
        for (engine::Node* child : ui.scrollItem->getChildren())
            if (child->getTag() == id) return dynamic_cast<engine::ui::Widget*>(child);
        return nullptr;
    };
    auto left = [&](int id) { return seek<engine::ui::Text>(cellOf(id), "Lab_buyNum"); };
    ASSERT_NE(cellOf(1604), nullptr);
    // The first good sits in the cell that belongs to the layout, not in an added one.
    EXPECT_EQ(cellOf(1601), ui.imgItem1);
    // What is left is amount1 less the count kept: 3 - 3 = 0 for 1601, which turns the number red
    // and swaps the button for the sold-out mark.
    EXPECT_EQ(left(1601)->getString(), "0");
    EXPECT_EQ(left(1601)->getTextColor(), engine::Color4B(255, 54, 7, 255));
    EXPECT_FALSE(seek<engine::ui::Button>(cellOf(1601), "Btn_Buy")->isVisible());
    EXPECT_TRUE(seek<engine::ui::ImageView>(cellOf(1601), "Img_SellOut")->isVisible());
    EXPECT_EQ(left(1603)->getString(), "3") << "no count kept";
    EXPECT_EQ(seek<engine::ui::Text>(cellOf(1602), "Lab_OldPrice")->getString(), "100");
    EXPECT_EQ(seek<engine::ui::Text>(cellOf(1602), "Lab_NewPrice")->getString(), "80");
    EXPECT_TRUE(layer->isLimitBuyHave());

    // One gold short of the 80 to pay. The pop-up hangs under the layer here, not under the
    // running scene as with the plan and the VIP packs, and no purchase is noted: the task id
    // stays -1.
    player()->gold = 79;
    tapOn(seek<engine::ui::Button>(cellOf(1602), "Btn_Buy"));
    EXPECT_EQ(closeGoldTips(layer), 1u);
    EXPECT_EQ(layer->getLimitBuy().taskId, -1);
    // Gold equal to the price is enough.
    player()->gold = 80;
    tapOn(seek<engine::ui::Button>(cellOf(1602), "Btn_Buy"));
    ASSERT_TRUE(runUntil([&] { return sent(OperateActController::kActPrize) == 1; }));
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"getItemId":-1,"taskId":1602})"));
    // Until the reply comes, the layer keeps the id of the good being bought.
    EXPECT_EQ(layer->getLimitBuy().taskId, 1602);

    // Rebuilt before the reply: the new cell takes the count.
    rebuild(layer, 16, &OperateActLayer::updateLimitBuyInfo);
    // Takes 1602 from 3 left to 2. The cell that was tapped has been replaced by the rebuild, so a
    // pointer kept since the tap would miss the one on screen.
    server.push(OperateActController::kActPrize, claimReply(1602));
    ASSERT_TRUE(runUntil([&] { return left(1602)->getString() == "2"; }));
    EXPECT_TRUE(seek<engine::ui::Button>(cellOf(1602), "Btn_Buy")->isVisible());

    // A price of one number shows 0 and buys nothing.
    layer->searchActivyByType(16)->infos[1].price = "80";
    // infos[1] is good 1602. Without a "|" there is no second number, so the price to pay reads 0.
    // That must not pass as a free purchase: the count of requests stays at 1.
    rebuild(layer, 16, &OperateActLayer::updateLimitBuyInfo);
    EXPECT_EQ(seek<engine::ui::Text>(cellOf(1602), "Lab_NewPrice")->getString(), "0");
    tapOn(seek<engine::ui::Button>(cellOf(1602), "Btn_Buy"));
    frame();
    EXPECT_EQ(sent(OperateActController::kActPrize), 1u);

    // The goods without a count and the sold-out one give no dot.
    OperateActModel::getInstance()->getActTyp16().pop_back();
    // The entry just removed was that of 1602, the one good with a kept count and some left. 1603
    // and 1604 show 3 in their cells but do not count here, and 1601 is used up.
    EXPECT_FALSE(layer->isLimitBuyHave());
}

TEST_F(OperatePanelsSpendTest, VipPacksKeepTheChosenTabAndBuyOnlyAtTheirLevelWithGold) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 1400);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    // The index is the pack's place in the list: 0, 1 and 2 are the packs for VIP 3, 5 and 7. It
    // is looked up each time, as a rebuild may replace the boxes.
    auto box = [&](size_t index) { return dynamic_cast<engine::ui::CheckBox*>(ui.listViewVip->getItems().at(index)); };
    ASSERT_EQ(ui.listViewVip->getItems().size(), 3u);
    // No tab has been tapped yet, so the first pack is the chosen one.
    EXPECT_TRUE(box(0)->isSelected());
    EXPECT_EQ(seek<engine::ui::Text>(box(2), "Label_23")->getString(), "VIP7");
    // Pack 0 is bought: its mark, no button and no dot.
    EXPECT_TRUE(ui.vipHaveBuy->isVisible());
    EXPECT_FALSE(ui.vipBtnBuy->isVisible());
    EXPECT_FALSE(seek<engine::ui::ImageView>(box(0), "hongdiantishi")->isVisible());
    // A dot needs a pack that is not bought and whose level is reached; at VIP 5 that leaves pack
    // 1.
    EXPECT_TRUE(seek<engine::ui::ImageView>(box(1), "hongdiantishi")->isVisible());
    EXPECT_FALSE(seek<engine::ui::ImageView>(box(2), "hongdiantishi")->isVisible()) << "VIP 7 not reached";

    tapOn(box(2));
    EXPECT_EQ(layer->getVipGiftIndex(), 2);
    EXPECT_EQ(ui.vipLabVip->getString(), "VIP7");
    // The second number of "500|400".
    EXPECT_EQ(ui.vipLabVipPrice->getString(), "400");
    // Building the panel again must not fall back to pack 0: the choice is kept in the layer's
    // index.
    rebuild(layer, 14, &OperateActLayer::updateVipGiftInfo);
    EXPECT_TRUE(box(2)->isSelected());
    EXPECT_FALSE(box(0)->isSelected());
    EXPECT_EQ(ui.vipLabVip->getString(), "VIP7");

    tapOn(box(1));
    // VIP 3 is below the 5 that pack 1 asks for. The tip joins "VIP", the level and " needed".
    player()->vipLevel = 3;
    support::takeTip();
    tapOn(ui.vipBtnBuy);
    EXPECT_EQ(support::takeTip(), "VIP5 needed");
    player()->vipLevel = 5;
    // Pack 1 costs the 200 of "300|200": with 199 gold there is a pop-up and no request, with 200
    // the request goes out.
    player()->gold = 199;
    tapOn(ui.vipBtnBuy);
    EXPECT_EQ(closeGoldTips(running()), 1u);
    EXPECT_EQ(sent(OperateActController::kVipGift), 0u);
    player()->gold = 200;
    tapOn(ui.vipBtnBuy);
    ASSERT_TRUE(runUntil([&] { return sent(OperateActController::kVipGift) == 1; }));
    // A pack is bought under its own command with just the task id, while the bodies of kActPrize
    // carry getItemId as well.
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kVipGift).back(), parsed(R"({"taskId":1402})"));
}

TEST_F(OperatePanelsSpendTest, ExchangesListPayableThenUnpayableThenDoneAndCountAClaim) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 1500);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    auto order = [&] {
        std::vector<int> ids;
        // The order is read from the activity's own tasks, since building the panel sorts infos
        // itself.
        for (const OPERATE_ACT_INFO_ITEM& row : layer->searchActivyByType(15)->infos) ids.push_back(row.id);
        return ids;
    };
    // Rows in display order, from the top.
    auto row = [&](size_t index) {
        // Relies on the view holding its rows in display order. Children that are no widgets are
        // passed over, and at() throws when there is no such row.
        std::vector<engine::ui::Widget*> rows;
        for (engine::Node* child : ui.scrollView->getChildren())
            if (auto* widget = dynamic_cast<engine::ui::Widget*>(child)) rows.push_back(widget);
        return rows.at(index);
    };
    // The reply lists 1505, 1502, 1504, 1503, 1501. Payable 1501 moves to the front, the three
    // that cannot be paid follow by id, and 1502 with its 2 of 2 exchanges used comes last.
    EXPECT_EQ(order(), (std::vector<int>{1501, 1503, 1504, 1505, 1502}));
    EXPECT_FLOAT_EQ(ui.scrollView->getInnerContainerSize().height, 5 * (support::kExchangeRowHeight + 6));
    EXPECT_EQ(seek<engine::ui::Text>(row(0), "Lab_Tips2")->getString(), "(1/2)");
    // The 50 coin cover the 10 asked for, and a score of 0 covers the second cost of 0.
    EXPECT_TRUE(seek<engine::ui::Button>(row(0), "Btn_Exchange")->isBright());
    // The second cost fills its place in the row even though its amount is 0.
    EXPECT_NE(seek<engine::ui::Layout>(row(0), "Pnl_item2")->getChildrenCount(), 0u);
    // 1503 asks for 999 score and the player has none, 1504 names no cost and 1505 gives no
    // amount. The last two count as unpayable, not as free.
    for (size_t dim : {1u, 2u, 3u}) {
        auto* button = seek<engine::ui::Button>(row(dim), "Btn_Exchange");
        EXPECT_TRUE(button->isVisible()) << dim;
        EXPECT_FALSE(button->isBright()) << dim;
    }
    EXPECT_TRUE(seek<engine::ui::ImageView>(row(4), "Img_sellOut")->isVisible());
    EXPECT_FALSE(seek<engine::ui::Button>(row(4), "Btn_Exchange")->isVisible());
    EXPECT_EQ(seek<engine::ui::Text>(row(4), "Lab_Tips2")->getString(), "");

    // Rows 1 and 3 are 1503 and 1505: the buttons are visible, but a tap on them must send
    // nothing.
    tapOn(seek<engine::ui::Button>(row(1), "Btn_Exchange"));
    tapOn(seek<engine::ui::Button>(row(3), "Btn_Exchange"));
    frame();
    EXPECT_EQ(sent(OperateActController::kActPrize), 0u) << "dimmed";
    tapOn(seek<engine::ui::Button>(row(0), "Btn_Exchange"));
    ASSERT_TRUE(runUntil([&] { return sent(OperateActController::kActPrize) == 1; }));
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"getItemId":-1,"taskId":1501})"));
    server.push(OperateActController::kActPrize, claimReply(1501));
    ASSERT_TRUE(runUntil([&] { return order().front() != 1501; }));
    // The claim brings 1501 to 2 of 2, so it joins 1502 among the finished ones and stands before
    // it by id. Row 3 is now 1501.
    EXPECT_EQ(order(), (std::vector<int>{1503, 1504, 1505, 1501, 1502}));
    EXPECT_TRUE(seek<engine::ui::ImageView>(row(3), "Img_sellOut")->isVisible());
    // What remains is either unpayable or finished.
    EXPECT_FALSE(layer->isExchangeHave());
    // Two rows keep the view's height.
    layer->searchActivyByType(15)->infos.resize(2);
    // Two rows would take 2 * (kExchangeRowHeight + 6), less than the view itself; the inner
    // height must not drop below the view's own.
    layer->updateExchangeInfo();
    EXPECT_FLOAT_EQ(ui.scrollView->getInnerContainerSize().height, ui.scrollView->getContentSize().height);
}

}  // namespace
