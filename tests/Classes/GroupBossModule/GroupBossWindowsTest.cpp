/*
 * Drives the guild boss window and its reward and ranking windows against a loopback server. The
 * fixture writes the tables and layouts, connects, and pushes the boss scene once an answer for
 * its main request is queued. A test then queues the reply it needs, opens a window or calls a
 * button handler, pumps frames until the reply is recorded, and runs one more frame before it
 * reads widgets, the model and the request bodies. The models are singletons, so the fixture
 * destroys them after each test to keep one test's claims and items out of the next.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupBossModule/Screens/GroupBossScene.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/LayerWaiting.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/GuildBossLayouts.h"
#include "support/fixtures/PvpLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ui::Helper;
using TouchType = engine::ui::Widget::TouchEventType;

// Milestones 4001 (at 100,000: two items), 4002 (5,000,000: one) and 4003 (3,000,000,000:
// four items, one more than a row has panels); the player has dealt exactly 100,000.
const std::string kMainInfo =
    R"({"result":1,"data":{"bossdata":{"remaining_time":600,"remaining_challenge":3,"totalDamcount":100000,)"
    R"("bossNum":1,"totalBossNum":5,"bossId":9001,"bossTotalDam":0,"bossDeadNum":0,"cooltime":-1},)"
    R"("exchangeList":[{"firstId":7,"id":3102,"price":5,"amount":2}]}})";

// The two windows opened from the guild boss window against the loopback game server.
class GroupBossWindowsTest : public linktest::LinkTest {
protected:
    // The order matters: tables and layouts must be on disk before anything loads them, the clock
    // runs before the link connects, and the main-info answer is queued before the scene that
    // waits for it is pushed.
    GroupBossWindowsTest() {
        folder.writePackageTable(DATA_MONSTER, "id,name,lvl,hp,resID\n9001,Dragon,50,100000000,1201\n");
        // The item column holds id,count pairs joined by "|". It is quoted because those commas
        // would otherwise split the field, so "3101,1|3102,2" reads as one of item 3101 and two of
        // item 3102.
        folder.writePackageTable(DATA_GROUP_BOSS,
                                 "id,type,value,item\n4001,2,100000,\"3101,1|3102,2\"\n4002,2,5000000,\"3103,3\"\n"
                                 "4003,2,3000000000,\"3101,1|3102,1|3103,1|3104,1\"\n");
        // Items 3101 to 3104 are the ones the milestones hand out, 3102 is also the exchange
        // offer, and 10071 is the token that holdTokens gives to the player.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "3101,Stone,801,5,5,999,1,-1,-1\n3102,Gem,802,5,5,999,1,-1,-1\n"
                                 "3103,Ore,803,5,5,999,1,-1,-1\n3104,Pearl,804,5,5,999,1,-1,-1\n"
                                 "10071,Token,805,5,5,999,1,-1,-1\n");
        // The first text keeps its trailing space because a row title is that text followed
        // directly by the formatted damage: "Deal " and "10w" give "Deal 10w".
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10157,Deal \n10158,Few tokens\n20013,w\n10031,Unranked\n");
        folder.writePackageTable(DATA_EMBLEM, "id,resId\n5,flag_5\n");
        // Drops a table singleton left by an earlier test, whose rows would otherwise hide the
        // tables just written.
        DataManager::destroyInstance();
        const std::string root = folder.packageRoot();
        support::writeGuildBossLayouts(root);
        support::writeCommonWidgetLayouts(root);
        support::writeBarrierPanelArmatures(root);
        support::writePvpLayouts(root);
        // The skeleton's folder matches the resID 1201 of monster 9001, which is the bossId in
        // kMainInfo. Changing one of these ids means changing the others.
        support::writeSkeleton(root + "Image/HeroAction/1201/1201", {{"skin1"}, {{"wait", 1.0, {}}}});
        clock.start(1767225600);
        connect();
        server.answer(GroupBossController::kMainInfo, kMainInfo);
        GroupBossScene* scene = GroupBossScene::create(true);
        engine::Director::getInstance()->pushScene(scene);
        main = scene->getLayer();
        // EXPECT is used because a fatal ASSERT cannot be used in a constructor. If the reply does
        // not come, the failure is recorded and the test body still runs.
        EXPECT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kMainInfo); }));
        // The condition is met when the reply is recorded; the extra frame lets the window take it
        // in before a test looks at it.
        frame();
    }
    // The scene goes first, with a frame to let it be torn down, and the singletons follow. In the
    // other order, windows still on the stage could reach for a model that is already destroyed.
    ~GroupBossWindowsTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
        GroupBossController::destroyInstance();
        GroupBossModel::destroyInstance();
        ToolModel::destroyInstance();
    }

    static GroupBossModel* model() { return GroupBossModel::getInstance(); }

    // The window the main window's button `tag` opens, after its first tick.
    template <class Window>
    Window* openFrom(int tag) {
        // Any tag other than BTN_REWARD and BTN_GROUP_RANK selects the personal ranking button, so
        // a new window needs its own branch here.
        engine::ui::Button* button = tag == BTN_REWARD       ? main->getUi().btnReward
                                     : tag == BTN_GROUP_RANK ? main->getUi().btnRankingToGang
                                                             : main->getUi().btnRankingToPersonal;
        // Calls the handler directly with an ENDED touch, so neither the button's position nor a
        // mask over it matters. Real touches are injected only in the back button test.
        main->onBtnClick(button, TouchType::ENDED, tag);
        frame();
        // The result is null when no window of that kind was opened, so callers check it before
        // use. The pointer is borrowed from main's children.
        return support::childOfKindOrNull<Window>(main);
    }
    template <class Window>
    bool showing() const {
        // Searches main's children afresh on each call, so it can be asked after the window has
        // gone, when a kept pointer would dangle.
        return support::childOfKindOrNull<Window>(main) != nullptr;
    }
    // Depth-first search that tests the node itself before its children and returns the first head
    // bar found, or null when the subtree has none.
    static LayerCommHeadInfo* headOf(engine::Node* node) {
        if (auto* head = dynamic_cast<LayerCommHeadInfo*>(node)) return head;
        for (engine::Node* child : node->getChildren())
            if (LayerCommHeadInfo* head = headOf(child)) return head;
        return nullptr;
    }
    // Counts the click sounds in the audio engine's call log. The log also holds earlier clicks,
    // so clear it before the action whose clicks are to be counted.
    static int clicks() {
        int count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls())
            count += call.path == "Sound/effect/dianji.ogg" ? 1 : 0;
        return count;
    }
    // True while the node or anything below it runs an action. A child with an endless action
    // would keep this true, and a wait on it would then run out of frames.
    static bool moving(const engine::Node* node) {
        if (node->getNumberOfRunningActions() > 0) return true;
        for (const engine::Node* child : node->getChildren())
            if (moving(child)) return true;
        return false;
    }
    // Frames of 20 ms until the condition holds (false after `frames` of them when given).
    bool playUntil(const std::function<bool()>& condition, int frames = kPumpFrames) {
        // The leading :: picks the free runUntil, which takes the frame step as an argument, over
        // the fixture's own. Each step moves time by 0.02 s, so a limit of 10 frames covers 0.2 s
        // of animation.
        return ::runUntil(condition, frames, [this] { frame(0.02f); });
    }
    // Counts the requests for one command, so a test can show that a refused press sent nothing.
    size_t sent(int command) const {
        size_t n = 0;
        for (int c : requests()) n += c == command ? 1 : 0;
        return n;
    }
    // The widget `name` of the table's row `index`.
    template <class W>
    static W* rowWidget(engine::ext::TableView* table, ssize_t index, const char* name) {
        engine::ext::TableViewCell* cell = support::present(table->cellAtIndex(index), "row " + std::to_string(index));
        // The row's widgets hang under a tagged child of the cell, not under the cell itself. The
        // table reuses cells, so look a widget up again after the table reloads instead of keeping
        // the pointer.
        return support::widget<W>(cell->getChildByTag(GroupBossGetReward::kRowTag), name);
    }
    // The item ids in a reward row's three panels ("-" for an empty panel).
    static std::vector<std::string> items(engine::ext::TableView* table, ssize_t index) {
        std::vector<std::string> out;
        auto* panel = rowWidget<engine::ui::Widget>(table, index, "Panel_Reward");
        for (int j = 1; j <= 3; ++j) {
            engine::Node* slot = support::child(panel, "Panel_item" + std::to_string(j));
            // Only the slot's first child is examined. A slot that is empty, or whose first child
            // is not an item icon, gives "-", so a milestone with two items reads as 3101, 3102,
            // "-".
            auto* icon = slot->getChildren().empty() ? nullptr : dynamic_cast<UIToolHeader*>(slot->getChildren()[0]);
            out.push_back(icon ? std::to_string(icon->getToolId()) : "-");
        }
        return out;
    }
    static std::string text(engine::ext::TableView* table, ssize_t index, const char* name) {
        return rowWidget<engine::ui::Text>(table, index, name)->getString();
    }
    // The reward pop-up is looked for among the running scene's direct children, not under the
    // boss layer. Null means that none is up.
    static PopReward* popReward() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* pop = dynamic_cast<PopReward*>(child)) return pop;
        return nullptr;
    }
    // Collects the text of each tip still on the scene, in child order. Comparing the whole list
    // therefore also catches a tip that should not have appeared.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* tip = dynamic_cast<CustomTips*>(child)) out.push_back(tip->getLabel()->getString());
        return out;
    }
    // The held tokens become `count`, through a change list as a reply gives it.
    static void holdTokens(int count) {
        Json::Value list;
        reply::parse(R"([{"id":901,"templateId":10071,"stat":"U"}])", list);
        // The stack is filled in after parsing. The entry id stays 901 on each call, so a later
        // call changes the same stack rather than describing a second one.
        list[0]["stack"] = count;
        ToolModel::getInstance()->updateToolJsonData(list, nullptr, nullptr);
    }

    support::ServerClock clock;
    // Members are destroyed after the destructor's body has run, so the folder still exists while
    // the scene and the singletons are taken down.
    TableFolder folder;
    // Borrowed from the scene, which keeps the layer alive; not to be used once the scene is
    // popped.
    GroupBossLayer* main = nullptr;
};

// Damage below 100,000 is printed in full; from 100,000 on it is divided by 10,000 with the
// remainder dropped, so 123456789 gives 12345w. The value 3,000,000,000 is above the 32-bit signed
// limit of 2,147,483,647 and would come out wrong if the number were narrowed.
TEST_F(GroupBossWindowsTest, TheDamageTextDividesSixtyFourBitDamageByTenThousand) {
    const struct {
        int64_t damage;
        const char* text;
    } cases[] = {{99999, "99999"},        {100000, "10w"},         {123456789, "12345w"},
                 {1500000000, "150000w"}, {3000000000, "300000w"}, {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(GroupBossGetReward::formatDamage(c.damage), c.text) << c.damage;
}

TEST_F(GroupBossWindowsTest, MilestoneRowsShowTheirStateAndAtMostThreeItems) {
    auto* window = openFrom<GroupBossGetReward>(BTN_REWARD);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getShownType(), GET_TYPE_DAMAGE);
    engine::ext::TableView* table = window->getTableView();
    // A fatal check, because the lines below reach into rows 0 and 2 and would have no cell to
    // read if the table were shorter.
    ASSERT_EQ(table->getVisibleCells().size(), 3u);
    EXPECT_TRUE(window->getTab(0)->isHighlighted());
    EXPECT_FALSE(window->getTab(0)->isEnabled()) << "the chosen tab cannot be pressed again";
    // The dot shows because one milestone can be claimed: the damage dealt, 100,000, equals the
    // value of 4001, and reaching the value is enough.
    EXPECT_TRUE(window->getRedDot()->isVisible());

    // Claimable first: 4001 reached at exactly its value.
    EXPECT_EQ(text(table, 0, "Text_title"), "Deal 10w");
    EXPECT_EQ(text(table, 0, "Text_Conditions"), "10w/10w");
    const engine::Color3B green = rowWidget<engine::ui::Text>(table, 0, "Text_Conditions")->getColor();
    // The colour parts are copied into int vectors so that one comparison covers all three and a
    // failure prints them as numbers.
    EXPECT_EQ((std::vector<int>{green.r, green.g, green.b}), (std::vector<int>{84, 221, 81}));
    EXPECT_TRUE(rowWidget<engine::ui::Button>(table, 0, "BTN_Receive")->isEnabled());
    EXPECT_EQ(items(table, 0), (std::vector<std::string>{"3101", "3102", "-"}));
    // Both sides go through the short form: 100,000 becomes 10w and 3,000,000,000 becomes 300000w.
    // The milestone is not reached, so its button is disabled.
    EXPECT_EQ(text(table, 2, "Text_Conditions"), "10w/300000w");
    EXPECT_FALSE(rowWidget<engine::ui::Button>(table, 2, "BTN_Receive")->isEnabled());
    EXPECT_EQ(items(table, 2), (std::vector<std::string>{"3101", "3102", "3103"})) << "the first three of four";
}

TEST_F(GroupBossWindowsTest, AClaimShowsTheMilestonesOwnItemsAndClearsBothDots) {
    auto* window = openFrom<GroupBossGetReward>(BTN_REWARD);
    ASSERT_NE(window, nullptr);
    engine::ext::TableView* table = window->getTableView();
    // Establishes that the main window's dot is lit before the claim; otherwise finding it dark
    // afterwards would prove nothing.
    ASSERT_TRUE(support::child(main->getUi().btnReward, "NewReward")->isVisible());
    // The reply lists 4001 as received but brings item 3104, which is not among that milestone's
    // items. The two sources thus differ in count, two against one, and the pop-up's entry count
    // tells which one it used.
    server.answer(
        GroupBossController::kDamReward,
        R"({"result":1,"data":{"reward":[4001],"changeInfo":{"itemList":[{"id":950,"templateId":3104,"stack":1}]}}})");
    window->onBtnGetItem(nullptr, TouchType::ENDED, 4001);
    // Read before any frame has run: the press itself stores the id in the model, ahead of the
    // reply.
    EXPECT_EQ(model()->getRewardId(), 4001);
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kDamReward); }));
    frame();
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kDamReward).at(0)["rewardId"].asInt(), 4001);
    ASSERT_NE(popReward(), nullptr);
    EXPECT_EQ(popReward()->getEntryCount(), 2u) << "the milestone's two items, not the reply's one";
    EXPECT_FALSE(window->getRedDot()->isVisible());
    EXPECT_FALSE(support::child(main->getUi().btnReward, "NewReward")->isVisible());

    // The rows moved (received last) and were drawn into reused cells.
    ASSERT_EQ(table->getVisibleCells().size(), 3u);
    // Rows are recognised by title because the claim changed their order. Milestone 4002 has a
    // single item, so its second and third panels must read "-" even when its cell earlier showed
    // a row with more icons.
    for (ssize_t row = 0; row < 3; ++row) {
        const std::string title = text(table, row, "Text_title");
        const std::vector<std::string> shown = items(table, row);
        if (title == "Deal 500w") {
            EXPECT_EQ(shown, (std::vector<std::string>{"3103", "-", "-"}));
        }
        if (title == "Deal 10w") {
            EXPECT_EQ(shown, (std::vector<std::string>{"3101", "3102", "-"}));
            EXPECT_TRUE(rowWidget<engine::ui::ImageView>(table, row, "Image_Received")->isVisible());
            EXPECT_FALSE(rowWidget<engine::ui::Button>(table, row, "BTN_Receive")->isVisible());
        }
    }
}

TEST_F(GroupBossWindowsTest, AnExchangeNeedsTheTokenItemAndEnoughOfIt) {
    auto* window = openFrom<GroupBossGetReward>(BTN_REWARD);
    ASSERT_NE(window, nullptr);
    window->onBtnClick(window->getTab(1), TouchType::ENDED, GET_TYPE_EXCHANGE);
    EXPECT_TRUE(window->getTab(0)->isEnabled());
    EXPECT_FALSE(window->getTab(1)->isEnabled());
    engine::ext::TableView* table = window->getTableView();
    // The single row is the one entry of exchangeList in kMainInfo: item 3102, named Gem, at price
    // 5 with firstId 7.
    ASSERT_EQ(table->getVisibleCells().size(), 1u);
    auto* offer = rowWidget<engine::ui::Widget>(table, 0, "Panel_Exchange");
    ASSERT_TRUE(offer->isVisible());
    EXPECT_FALSE(rowWidget<engine::ui::Widget>(table, 0, "Panel_Reward")->isVisible());
    EXPECT_EQ(support::widget<engine::ui::Text>(offer, "Text_title")->getString(), "Gem");
    EXPECT_TRUE(rowWidget<engine::ui::Button>(table, 0, "BTN_Exchange")->isEnabled()) << "tested only when pressed";

    // The last two arguments are the offer's price, 5, and its firstId, 7. The same press is made
    // three times, and only the tokens held differ.
    window->onBtnGetExchange(nullptr, TouchType::ENDED, 5, 7);
    EXPECT_TRUE(tips().empty()) << "no token item: nothing";
    // Three tokens are fewer than the price of 5, so this press gets as far as the tip but sends
    // no request.
    holdTokens(3);
    window->onBtnGetExchange(nullptr, TouchType::ENDED, 5, 7);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Few tokens"}));
    // Covers both refused presses, the one without a token item and the one with too few.
    EXPECT_EQ(sent(GroupBossController::kExchange), 0u);

    // Nine tokens cover the price of 5, so the next press does send. The answer is queued first so
    // that it is ready when the request arrives.
    holdTokens(9);
    server.answer(GroupBossController::kExchange, R"({"result":1,"data":{"changeInfo":{}}})");
    window->onBtnGetExchange(nullptr, TouchType::ENDED, 5, 7);
    EXPECT_EQ(model()->getRewardId(), 7);
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kExchange); }));
    frame();
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kExchange).at(0)["rewardId"].asInt(), 7);
    ASSERT_NE(popReward(), nullptr);
    // The reply's changeInfo is empty, so the one entry shown cannot have come from the reply.
    EXPECT_EQ(popReward()->getEntryCount(), 1u);
}

TEST_F(GroupBossWindowsTest, ThePersonalRankingOpensOnItsTabWithMedalsThenNumbers) {
    // Queued before the window opens, because opening it already sends the ranking request. Only
    // the first player has viplevel and level; the other three rows must be built without them.
    server.answer(
        GroupBossController::kRank,
        R"({"result":1,"data":{"PMlist":[{"name":"A","totalDamcount":"9","viplevel":0,"level":30},)"
        R"({"name":"B","totalDamcount":"8"},{"name":"C","totalDamcount":"7"},{"name":"D","totalDamcount":"6"}],)"
        R"("mylist":{"rank":0,"totalDamcount":"0"}}})");
    auto* ranks = openFrom<GroupBossRank>(BTN_PLAYER_RANK);
    ASSERT_NE(ranks, nullptr);
    EXPECT_TRUE(ranks->getTab(1)->isHighlighted());
    EXPECT_FALSE(ranks->getTab(1)->isTouchEnabled()) << "the chosen tab cannot be pressed again";
    EXPECT_TRUE(ranks->getTab(0)->isTouchEnabled());
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kRank); }));
    frame();
    // The personal ranking is asked for with type 2, although its tab has index 1.
    EXPECT_EQ(support::bodiesOf(server, GroupBossController::kRank).at(0)["type"].asInt(), 2);

    engine::ext::TableView* table = ranks->getTableView();
    ASSERT_EQ(table->getVisibleCells().size(), 4u);
    for (ssize_t row = 0; row < 4; ++row) {
        // Rows count from 0 and images from 1, so row 0 uses img_1ming.png. Row 3 uses
        // img_4ming.png and is the only one of the four to show its place as text, here "4".
        const std::string medal = row < 3 ? "Image/Icon/global/img_" + std::to_string(row + 1) + "ming.png"
                                          : "Image/Icon/global/img_4ming.png";
        EXPECT_EQ(rowWidget<engine::ui::ImageView>(table, row, "IMG_rank")->getTextureName(), medal) << row;
        EXPECT_EQ(rowWidget<engine::ui::Text>(table, row, "Text_rank")->isVisible(), row == 3) << row;
    }
    EXPECT_EQ(text(table, 3, "Text_rank"), "4");
    EXPECT_EQ(rowWidget<engine::ui::ImageView>(table, 0, "IMG_VIP")->getTextureName(), "Image/Icon/vip/btn_VIP0.png");
    // Text_KilledBoss holds the player's level in this list, while the guild list puts the kill
    // count in the same widget.
    EXPECT_EQ(text(table, 0, "Text_KilledBoss"), "30");
    EXPECT_TRUE(ranks->getPersonalPanel()->isVisible());
    EXPECT_FALSE(ranks->getGroupPanel()->isVisible());
    // A rank of 0 in mylist stands for having no place, and the panel shows text 10031 in place of
    // a number.
    EXPECT_EQ(support::widget<engine::ui::Text>(ranks->getPersonalPanel(), "Text_Ranking")->getString(),
              "Unranked");
}

TEST_F(GroupBossWindowsTest, TheGuildTabShowsKillsAndNoFlagWithoutAnEmblem) {
    // The guild entry has no emblem value, which is the case the empty Panel_head check below
    // depends on.
    server.answer(GroupBossController::kRank,
                  R"({"result":1,"data":{"PMlist":[{"name":"Oaks","deadcount":3,"totalDamcount":"12345"}],)"
                  R"("mylist":{"name":"Oaks","rank":1,"deadcount":3,"totalDamcount":"12345"}}})");
    auto* ranks = openFrom<GroupBossRank>(BTN_PLAYER_RANK);
    ASSERT_NE(ranks, nullptr);
    // Chosen again before the first reply: both replies are read as guild rankings.
    ranks->onBtnClick(ranks->getTab(0), TouchType::ENDED, RANK_GROUP);
    // Counts replies rather than asking whether one was heard: opening the window and choosing the
    // tab each send a request, and stopping at the first reply would leave the second to arrive
    // during the checks.
    ASSERT_TRUE(runUntil([&] {
        size_t replies = 0;
        for (const auto& h : recorder.heard) replies += h.command == GroupBossController::kRank ? 1 : 0;
        return replies == 2;
    }));
    frame();
    EXPECT_EQ(ranks->getShownType(), RANK_GROUP);
    // The personal list stays empty although the first request was sent while that tab was chosen,
    // which shows that replies are filed under the tab chosen when they arrive.
    EXPECT_TRUE(model()->getPlayerRankData(RANK_PLAYER_ALL)->empty());
    engine::ext::TableView* table = ranks->getTableView();
    ASSERT_EQ(table->getVisibleCells().size(), 1u);
    EXPECT_EQ(text(table, 0, "Text_name"), "Oaks");
    EXPECT_EQ(text(table, 0, "Text_KilledBoss"), "3");
    EXPECT_EQ(text(table, 0, "Text_name_1"), "12345");
    EXPECT_TRUE(rowWidget<engine::ui::Layout>(table, 0, "Panel_head")->getChildren().empty()) << "no emblem, no flag";
    EXPECT_FALSE(rowWidget<engine::ui::ImageView>(table, 0, "IMG_VIP")->isVisible());
    EXPECT_TRUE(ranks->getGroupPanel()->isVisible());
    EXPECT_EQ(support::widget<engine::ui::Text>(ranks->getGroupPanel(), "Text_Killed")->getString(), "3");

    // The window may be freed by this call, so the check afterwards goes through main's children
    // and leaves the ranks pointer alone.
    ranks->update(0.0f);
    for (engine::Node* child : main->getChildren())
        EXPECT_EQ(dynamic_cast<GroupBossRank*>(child), nullptr) << "back closes the window";
}

// A player's touch on either window's back button: the window stays, silent, while the
// finger is down, and leaves with the click once it lifts.
TEST_F(GroupBossWindowsTest, EitherWindowsBackButtonLeavesOnReleaseNotOnPress) {
    server.answer(GroupBossController::kRank, R"({"result":1,"data":{"PMlist":[],"mylist":{"rank":0}}})");
    // Each case holds functions rather than a window, because a window must be opened only when
    // its turn comes and looked for again after it has closed.
    const struct {
        const char* window;
        std::function<engine::Node*()> open;
        std::function<bool()> showing;
    } cases[] = {
        {"rewards", [this] { return openFrom<GroupBossGetReward>(BTN_REWARD); },
         [this] { return showing<GroupBossGetReward>(); }},
        {"ranking", [this] { return openFrom<GroupBossRank>(BTN_PLAYER_RANK); },
         [this] { return showing<GroupBossRank>(); }},
    };
    // Touches go through the dispatcher here, so the button must really lie under the point and
    // receive press and release as separate events.
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    support::eachCase(cases, [&](const auto& c) {
        SCOPED_TRACE(c.window);
        engine::Node* window = support::present(c.open(), c.window);
        // The waiting mask takes every touch until what the window asked is answered. Frames
        // without time: a slow reply must not meet the link's time-out pop-up instead.
        ASSERT_TRUE(runUntil([&] { return link->pendingCommands().empty() && LayerWaiting::shown() == nullptr; }))
            << "the window's requests answered";
        LayerCommHeadInfo* head = support::present(headOf(window), "the window's head bar");
        engine::ui::Button* back = support::present(head->getBackButton(), "the back button");
        // These frames do carry time, since the sliding bar would not advance without it. Aiming
        // before it rests would give a point that the button has left by the time of the touch.
        ASSERT_TRUE(playUntil([&] { return !moving(head); })) << "the bar slides into view";
        const engine::Vec2 point = support::aimAt(back);

        // Clears what opening the window may have logged, so that the counts below start from
        // zero.
        engine::AudioEngine::getInstance()->clearCalls();
        input->injectTouchBegan(0, point);
        // Failing to see the window close within 10 frames, or 0.2 s, is the expected result here.
        EXPECT_FALSE(playUntil([&] { return !c.showing(); }, 10)) << "a press alone leaves nothing";
        EXPECT_EQ(clicks(), 0) << "nor clicks";
        // Uses the same touch id and point as the press, so that the two form one tap on the
        // button.
        input->injectTouchEnded(0, point);
        EXPECT_TRUE(playUntil([&] { return !c.showing(); })) << "the release leaves the window";
        // Exactly one click is expected, so a sound played on both press and release, or twice on
        // release, would fail here.
        EXPECT_EQ(clicks(), 1) << "with its click";
    });
}

}  // namespace
