/*
 * Tests the join window against the loopback server by pressing its widgets and comparing what it
 * shows with what it sends. The fixture writes layouts and texts, gives the player a hero and
 * connects; open() then shows the scene and waits for the first list. From there a test taps and
 * looks at tips and panels, or answers a command and inspects the rows and the request bodies. A
 * claim that nothing was sent needs settle() first, since a request may still be on its way.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupModule/Screens/JoinGroupLayer.h"
#include "GroupModule/Screens/JoinGroupScene.h"
#include "GroupModule/Screens/MyGroupScene.h"
#include "HeroModule/HeroModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/EditBoxEx.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/HeadBar.h"
#include "support/Popups.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/GuildHallLayouts.h"
#include "support/fixtures/GuildJoinLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::parsed;

// One guild of a list reply.
std::string guildJson(int id, int order, int cur, int max, int needLvl = 1, bool check = true, int resId = 1) {
    // The name is G plus the id and the level is fixed at 3. For example guildJson(12, 4, 20, 20,
    // 1, false) is guild G12 of rank 4, full with 20 of 20, open from level 1 and without
    // approval.
    return R"({"orderNum":)" + std::to_string(order) + R"(,"resId":)" + std::to_string(resId) + R"(,"name":"G)" +
           std::to_string(id) + R"(","level":3,"curNum":)" + std::to_string(cur) + R"(,"maxNum":)" +
           std::to_string(max) + R"(,"id":)" + std::to_string(id) + R"(,"needLvl":)" + std::to_string(needLvl) +
           R"(,"checkFlag":)" + (check ? "true" : "false") + R"(,"remark2":"Hi","leader":"Ann"})";
}

// The join window on the running scene, its first list answered by `firstList` (the
// "applyList" object of 30014); the main hero is level 20.
class JoinGroupLayerTest : public GuildTest {
protected:
    JoinGroupLayerTest() {
        EXPECT_TRUE(support::writeGuildJoinLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeGuildHallLayouts(folder.packageRoot()));
        // The base constructor has already written this table; the texts here are the ones the
        // join window shows. The manager is dropped again below, so that rows it may have loaded
        // in between do not stay in use.
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10167,Joined \n10168,!\n10169,No name\n10170,Too long\n10171,Empty\n"
                                 "10172,Not a number\n10173,No applications\n10174,Not found\n10175, up\n"
                                 "10176,Approval\n10177,Free\n10178,At most \n10179, open\n10180,Full\n"
                                 "10181,Level low\n");
        DataManager::destroyInstance();
        Json::Value heroes(Json::arrayValue);
        Json::Value hero;
        hero["id"] = 1;
        hero["templateId"] = 41001;
        hero["type"] = 1;
        hero["level"] = 20;
        heroes.append(hero);
        HeroModel::getInstance()->initData(heroes);
        connect();
    }
    ~JoinGroupLayerTest() override {
        HeroModel::destroyInstance();
        // The taps' sounds would be counted by the next test of the program.
        engine::AudioEngine::getInstance()->clearCalls();
    }

    JoinGroupLayer* open(const std::string& firstList) {
        // The window asks for its first list by itself once the scene runs, so the answer has to
        // be set before the scene is shown. firstList is pasted in as raw JSON and must be a
        // complete value.
        server.answer(JoinGroupController::kGroupInfo, R"({"result":1,"data":{"applyList":)" + firstList + "}}");
        recorder.heard.clear();
        JoinGroupScene* scene = support::present(JoinGroupScene::create(), "JoinGroupScene");
        engine::Director::getInstance()->replaceScene(scene);
        EXPECT_TRUE(runUntil([&] { return recorder.has(JoinGroupController::kGroupInfo); }));
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Sends what a button press sends, answering `command` with `reply`.
    void pressAnswered(engine::ui::Widget* widget, int command, const std::string& reply) {
        exchange(command, reply, [&] { press(widget); });
    }
    // When the widget is missing, the ASSERT ends only press(); tapAndFrame() and openDialog()
    // still run their frames and the test goes on with a recorded failure.
    static void press(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        engine::tap(support::aimAt(widget));
    }
    void tapAndFrame(engine::ui::Widget* widget) {
        press(widget);
        frame();
    }
    // A button that opens a dialog, and the time its pop-in takes.
    void openDialog(engine::ui::Widget* widget) {
        press(widget);
        advance(0.5f);
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        // An empty string ends the loop. Tips are taken out as they are read, so each call yields
        // only those shown since the last one.
        for (std::string tip = support::takeTip(); !tip.empty(); tip = support::takeTip()) out.push_back(tip);
        return out;
    }
    // Gives null for a slot without a row, which tests use to prove that old rows are gone;
    // dynamic_cast passes a null child through.
    static engine::ui::Widget* row(JoinGroupLayer* layer, int index) {
        engine::Node* found = layer->getUi().rows[index]->getChildByName(JoinGroupLayer::kRowName);
        return dynamic_cast<engine::ui::Widget*>(found);
    }
    template <class W>
    static W* in(engine::Node* root, const char* name) {
        return support::widget<W>(root, name);
    }
    static std::string text(engine::Node* root, const char* name) {
        return in<engine::ui::Text>(root, name)->getString();
    }
    // A marker request: what the window sent before has reached the server with it.
    void settle() {
        // Once this later request is answered, the earlier ones have been counted too. Without it
        // a count of zero might only mean that a request has not arrived yet. Being an exchange,
        // it also clears the notices and commands heard so far.
        exchange(MyGroupController::kHistory, R"({"result":1,"data":{}})", [] { commands()->sendXunlongHistory(); });
    }
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // total counts the guilds of the whole listing, not those passed in guilds. The window works
    // out its pages from it, so a reply can say 9 and carry a single row.
    static std::string findReply(int total, const std::string& guilds) {
        return R"({"result":1,"data":{"totalNum":)" + std::to_string(total) + R"(,"bangpaiInfo":[)" + guilds + "]}}";
    }
};

// Nine guilds at four a page make three pages, the last with one guild, so the label reads 1/3
// although the first reply holds only two rows.
TEST_F(JoinGroupLayerTest, PagesFourGuildsAtATimeWithTheArrowsOnlyWhereAPageIsLeft) {
    JoinGroupLayer* layer = open(R"({"totalNum":9,"costGold":500,"bangpaiList":[)" + guildJson(11, 1, 5, 20) + "," +
                                 guildJson(12, 4, 20, 20, 1, false) + "]," + R"("applyList":[12]})");
    ASSERT_NE(layer, nullptr);
    const tagUI_JoinGroup& ui = layer->getUi();
    EXPECT_EQ(sent(JoinGroupController::kGroupInfo), 1u) << "one first request, a tick after entering";
    EXPECT_EQ(ui.labPage->getString(), "1/3");
    EXPECT_FALSE(ui.btnLeft->isBright());
    EXPECT_FALSE(ui.btnLeft->isTouchEnabled());
    EXPECT_TRUE(ui.btnRight->isBright());
    EXPECT_TRUE(ui.btnRight->isTouchEnabled());
    EXPECT_FALSE(ui.imgTips->isVisible());

    engine::ui::Widget* medal = row(layer, 0);
    ASSERT_NE(medal, nullptr);
    EXPECT_FALSE(in<engine::ui::Text>(medal, "rank")->isVisible());
    EXPECT_EQ(in<engine::ui::ImageView>(medal, "Img_Rank")->getTextureName(), "Image/Icon/global/img_1ming.png");
    EXPECT_EQ(text(medal, "Lab_Limit"), "Approval");
    EXPECT_EQ(text(medal, "Lab_JoinLevel"), "1 up");
    // The member count keeps its normal colour at 5 of 20 and turns red at 20 of 20, when the
    // guild is full.
    EXPECT_EQ(in<engine::ui::Text>(medal, "Lab_Count")->getTextColor(), engine::Color4B(232, 222, 181, 255));
    EXPECT_TRUE(in<engine::ui::Button>(medal, "Btn_Apply")->isVisible());
    EXPECT_FALSE(in<engine::ui::Button>(medal, "Btn_Cancel")->isVisible());

    engine::ui::Widget* fourth = row(layer, 1);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(text(fourth, "rank"), "4");
    EXPECT_TRUE(in<engine::ui::Text>(fourth, "rank")->isVisible());
    EXPECT_EQ(text(fourth, "Lab_Limit"), "Free");
    EXPECT_EQ(text(fourth, "Lab_Count"), "20/20");
    EXPECT_EQ(in<engine::ui::Text>(fourth, "Lab_Count")->getTextColor(), engine::Color4B(255, 55, 40, 255));
    EXPECT_TRUE(in<engine::ui::Button>(fourth, "Btn_Cancel")->isVisible()) << "applied to";
    EXPECT_EQ(row(layer, 2), nullptr);

    // Two presses lead from page 1 to page 3, each asking for its page with kGroupFind, while the
    // first page came with kGroupInfo. Waiting for the reply in between lets the second press
    // start from page 2.
    pressAnswered(ui.btnRight, JoinGroupController::kGroupFind, findReply(9, guildJson(13, 5, 1, 20)));
    pressAnswered(ui.btnRight, JoinGroupController::kGroupFind, findReply(9, guildJson(14, 9, 1, 20)));
    // back() on an empty vector is undefined, so the test stops here if nothing was sent. Bodies
    // are compared as parsed JSON, where the order of keys has no effect.
    ASSERT_FALSE(bodies(JoinGroupController::kGroupFind).empty());
    EXPECT_EQ(bodies(JoinGroupController::kGroupFind).back(), parsed(R"({"bpId":0,"flag":1,"pageNum":3})"));
    EXPECT_EQ(ui.labPage->getString(), "3/3");
    EXPECT_TRUE(ui.btnLeft->isTouchEnabled());
    EXPECT_FALSE(ui.btnRight->isBright());
    EXPECT_FALSE(ui.btnRight->isTouchEnabled());
    tapAndFrame(ui.btnRight);
    settle();
    EXPECT_EQ(sent(JoinGroupController::kGroupFind), 2u) << "a dimmed arrow does nothing";
}

// The mode of the list decides how an empty reply is explained: all guilds bring up a picture,
// applications and the search a tip each. Requests carry the mode as flag: 1 when paging through
// all guilds, 2 for applications, 3 for a search.
TEST_F(JoinGroupLayerTest, AnEmptyListTellsWhyByItsModeAndClearsTheRowsAndArrows) {
    JoinGroupLayer* layer = open(R"({"totalNum":0})");
    ASSERT_NE(layer, nullptr);
    const tagUI_JoinGroup& ui = layer->getUi();
    EXPECT_TRUE(ui.imgTips->isVisible()) << "all guilds: the picture, no tip";
    EXPECT_TRUE(tips().empty());

    // Rows have to be on screen first; only then does the empty reply that follows prove that they
    // are cleared.
    pressAnswered(ui.btnAllList, JoinGroupController::kGroupInfo,
                  R"({"result":1,"data":{"applyList":{"totalNum":5,"bangpaiList":[)" + guildJson(11, 1, 1, 9) + "]}}}");
    ASSERT_NE(row(layer, 0), nullptr);
    pressAnswered(ui.btnApplyList, JoinGroupController::kGroupFind, findReply(0, ""));
    ASSERT_FALSE(bodies(JoinGroupController::kGroupFind).empty());
    EXPECT_EQ(bodies(JoinGroupController::kGroupFind).back(), parsed(R"({"bpId":0,"flag":2,"pageNum":1})"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"No applications"}));
    EXPECT_EQ(ui.labPage->getString(), "0/0");
    EXPECT_EQ(row(layer, 0), nullptr) << "the old rows are gone";
    EXPECT_FALSE(ui.btnLeft->isTouchEnabled());
    EXPECT_FALSE(ui.btnRight->isTouchEnabled());

    openDialog(ui.btnSearch);
    ui.searchBox->setText("77");
    pressAnswered(ui.btnFound, JoinGroupController::kGroupFind, findReply(0, ""));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Not found"}));
    EXPECT_EQ(layer->getListMode(), SEARCH_BY_ID);
}

TEST_F(JoinGroupLayerTest, TheSearchSendsOnlyADigitsOnlyIdThatCanExist) {
    JoinGroupLayer* layer = open(R"({"totalNum":0})");
    ASSERT_NE(layer, nullptr);
    const tagUI_JoinGroup& ui = layer->getUi();
    struct Case {
        const char* text;
        const char* tip;
    };
    // Three kinds of refusal: empty text, a character that is not a digit (the leading blank and
    // the minus sign count as such), and digits with too large a value. 2147483648 is one above
    // the largest 32-bit signed integer, so it gets the "Not found" tip without a request.
    const Case refused[] = {{"", "Empty"},          {"12a", "Not a number"},      {" 12", "Not a number"},
                            {"-1", "Not a number"}, {"99999999999", "Not found"}, {"2147483648", "Not found"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        openDialog(ui.btnSearch);
        EXPECT_TRUE(ui.panelFound->isVisible());
        ui.searchBox->setText(c.text);
        tapAndFrame(ui.btnFound);
        EXPECT_EQ(tips(), (std::vector<std::string>{c.tip}));
        EXPECT_TRUE(ui.panelFound->isVisible());
        tapAndFrame(ui.btnFoundClose);
        EXPECT_FALSE(ui.panelFound->isVisible());
    }
    settle();
    EXPECT_EQ(sent(JoinGroupController::kGroupFind), 0u);

    openDialog(ui.btnSearch);
    EXPECT_EQ(ui.searchBox->getText(), "") << "opened empty";
    // Leading zeros are accepted and vanish in the number: 00123 is sent as bpId 123.
    ui.searchBox->setText("00123");
    tapAndFrame(ui.btnFound);
    EXPECT_FALSE(ui.panelFound->isVisible()) << "hidden before any reply";
    settle();
    ASSERT_EQ(sent(JoinGroupController::kGroupFind), 1u);
    EXPECT_EQ(bodies(JoinGroupController::kGroupFind).back(), parsed(R"({"bpId":123,"flag":3,"pageNum":1})"));
}

TEST_F(JoinGroupLayerTest, ApplyingIsCheckedLocallyAndAWithdrawalShowsApplyUntilTheRowsAreRebuilt) {
    // The guilds are set against the level 20 hero: 12 is full, 13 asks for level 21, and 14 asks
    // for exactly 20, which is enough. The five open applications are tried first and refuse guild
    // 11, although it has room and a fitting level.
    const std::string guilds = guildJson(11, 1, 5, 20) + "," + guildJson(12, 2, 20, 20) + "," +
                               guildJson(13, 3, 5, 20, 21) + "," + guildJson(14, 4, 5, 20, 20);
    JoinGroupLayer* layer = open(R"({"totalNum":8,"bangpaiList":[)" + guilds + R"(],"applyList":[1,2,3,4,5]})");
    ASSERT_NE(layer, nullptr);
    tapAndFrame(in<engine::ui::Button>(row(layer, 0), "Btn_Apply"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"At most 5 open"}));

    // The new list carries an empty applyList, which lifts the limit so that the checks of room
    // and level are reached.
    exchange(JoinGroupController::kGroupInfo,
             R"({"result":1,"data":{"applyList":{"totalNum":8,"bangpaiList":[)" + guilds + R"(],"applyList":[]}}})",
             [] { JoinGroupController().getGroupInfo(); });
    struct Case {
        int row;
        const char* tip;
    };
    for (const Case& c : {Case{1, "Full"}, Case{2, "Level low"}}) {
        tapAndFrame(in<engine::ui::Button>(row(layer, c.row), "Btn_Apply"));
        EXPECT_EQ(tips(), (std::vector<std::string>{c.tip}));
    }
    settle();
    EXPECT_EQ(sent(JoinGroupController::kApplyJoin), 0u);

    // With flag true the application waits for approval, so the row changes to Cancel and the
    // window stays.
    pressAnswered(in<engine::ui::Button>(row(layer, 3), "Btn_Apply"), JoinGroupController::kApplyJoin,
                  R"({"result":1,"data":{"flag":true,"applyList":[14]}})");
    ASSERT_FALSE(bodies(JoinGroupController::kApplyJoin).empty());
    EXPECT_EQ(bodies(JoinGroupController::kApplyJoin).back(), parsed(R"({"id":14})"));
    EXPECT_TRUE(in<engine::ui::Button>(row(layer, 3), "Btn_Cancel")->isVisible());
    EXPECT_FALSE(in<engine::ui::Button>(row(layer, 3), "Btn_Apply")->isVisible());

    pressAnswered(in<engine::ui::Button>(row(layer, 3), "Btn_Cancel"), JoinGroupController::kCancelApply,
                  R"({"result":1,"data":{}})");
    ASSERT_FALSE(bodies(JoinGroupController::kCancelApply).empty());
    EXPECT_EQ(bodies(JoinGroupController::kCancelApply).back(), parsed(R"({"id":14})"));
    EXPECT_TRUE(in<engine::ui::Button>(row(layer, 3), "Btn_Apply")->isVisible());
    // Eight guilds make two pages, so the right arrow is live. This reply brings no applyList, so
    // guild 14 is drawn by the ids the apply reply left, [14].
    pressAnswered(layer->getUi().btnRight, JoinGroupController::kGroupFind, findReply(8, guildJson(14, 4, 5, 20)));
    EXPECT_TRUE(in<engine::ui::Button>(row(layer, 0), "Btn_Cancel")->isVisible())
        << "the applied ids are unchanged until the next list";
}

TEST_F(JoinGroupLayerTest, JoiningAtOnceFoundingOrBeingAcceptedOpensTheGuildHall) {
    const std::string free = guildJson(11, 1, 5, 20, 1, false);
    struct Case {
        const char* what;
        std::function<void(JoinGroupLayer*)> act;
    };
    const Case cases[] = {
        {"joined at once",
         [this](JoinGroupLayer* layer) {
             // With flag false the player is in at once. The reply names no guild, so the id 11
             // and the name G11 checked below come from the list the window already had.
             pressAnswered(in<engine::ui::Button>(row(layer, 0), "Btn_Apply"), JoinGroupController::kApplyJoin,
                           R"({"result":1,"data":{"flag":false,"applyList":[]}})");
             EXPECT_EQ(player()->bangpaiId, 11);
             EXPECT_EQ(player()->bangpaiName, "G11");
         }},
        {"founded",
         [this](JoinGroupLayer*) {
             exchange(JoinGroupController::kCreateGroup,
                      R"({"result":1,"data":{"bangpaiId":9,"bangpaiName":"New","getGold":500,"credit":0}})",
                      [] { JoinGroupController().createGroup("New", 1); });
         }},
        {"accepted",
         [this](JoinGroupLayer*) {
             // Here the server starts the exchange and no request is answered. The popup text is
             // put together from "Joined ", the guild name and "!".
             pushed(MyGroupController::kPush, R"({"result":1,"data":{"bangpaiId":9,"bangpaiName":"Elms","flag":6}})");
             frame();
             ASSERT_EQ(support::popups().size(), 1u);
             EXPECT_EQ(support::popups()[0]->getText(), "Joined Elms!");
             EXPECT_NE(dynamic_cast<JoinGroupScene*>(running()), nullptr) << "the hall waits for OK";
             CustomPop* pop = support::popups()[0];
             pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is shared by the cases, and the first one leaves guild id 11 in it.
        player()->bangpaiId = 0;
        JoinGroupLayer* layer = open(R"({"totalNum":1,"bangpaiList":[)" + free + "]}");
        ASSERT_NE(layer, nullptr);
        c.act(layer);
        frame();
        frame();
        EXPECT_NE(dynamic_cast<MyGroupScene*>(running()), nullptr);
    }
}

// Emblem 99 is not in the emblem table, so that row keeps an empty flag panel; 1 and 2 give flag_a
// and flag_b.
TEST_F(JoinGroupLayerTest, TheDetailsCardShowsOneGuildWithOnlyItsEmblem) {
    JoinGroupLayer* layer =
        open(R"({"totalNum":3,"bangpaiList":[)" + guildJson(11, 1, 5, 20, 1, true, 1) + "," +
             guildJson(12, 2, 6, 30, 1, true, 2) + "," + guildJson(13, 3, 6, 30, 1, true, 99) + "]}");
    ASSERT_NE(layer, nullptr);
    const tagUI_JoinGroup& ui = layer->getUi();
    EXPECT_TRUE(in<engine::ui::Layout>(row(layer, 2), "Pnl_Flag")->getChildren().empty()) << "emblem 99 has no row";
    EXPECT_EQ(in<engine::ui::Layout>(row(layer, 0), "Pnl_Flag")->getChildren().size(), 1u);
    tapAndFrame(in<engine::ui::Layout>(row(layer, 0), "Pnl_GangList"));
    EXPECT_TRUE(ui.infoRoot->isVisible());
    advance(0.5f);
    tapAndFrame(in<engine::ui::Button>(ui.imgInfo, "Btn_Close"));
    EXPECT_FALSE(ui.infoRoot->isVisible());
    tapAndFrame(in<engine::ui::Layout>(row(layer, 1), "Pnl_GangList"));
    engine::ui::Layout* flag = in<engine::ui::Layout>(ui.imgInfo, "Pnl_Flag");
    // The second card must replace the emblem of the first: a leftover flag_a would make two
    // children here.
    ASSERT_EQ(flag->getChildren().size(), 1u);
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(flag->getChildren().at(0))->getTextureName(),
              "Image/Icon/Flag/flag_b.png");
    EXPECT_EQ(text(ui.imgInfo, "Lab_GangLevel"), "Lv3");
    EXPECT_EQ(text(ui.imgInfo, "Lab_Manage"), "6/30");
    EXPECT_EQ(text(ui.imgInfo, "Lab_ID"), "12");
    EXPECT_EQ(text(ui.imgInfo, "Lab_Public"), "Hi");
    engine::ui::Text* name = in<engine::ui::Text>(ui.imgInfo, "Lab_GangName");
    // The level has no fixed place: it begins 10 to the right of where the name ends, so a longer
    // name pushes it along.
    EXPECT_FLOAT_EQ(in<engine::ui::Text>(ui.imgInfo, "Lab_GangLevel")->getPositionX(),
                    name->getPositionX() + name->getContentSize().width + 10);
}

TEST_F(JoinGroupLayerTest, FoundingChecksTheGoldAndTheNamesDisplayLength) {
    JoinGroupLayer* layer = open(R"({"totalNum":0,"costGold":1000})");
    ASSERT_NE(layer, nullptr);
    const tagUI_JoinGroup& ui = layer->getUi();
    // One gold short of the price. The name typed below is valid, so the refusal cannot be a
    // result of the name check.
    player()->gold = 999;
    openDialog(ui.btnCreate);
    EXPECT_EQ(ui.labPrice->getString(), "1000");
    ui.nameBox->setText("Oaks");
    tapAndFrame(ui.btnCreateSend);
    // The gold tip is a node on the running scene and not a text tip, so it is looked for among
    // the children. It is removed afterwards so that it does not stay there during the taps that
    // follow.
    CustomGoldTips* goldTips = nullptr;
    for (engine::Node* child : running()->getChildren()) {
        if (auto* found = dynamic_cast<CustomGoldTips*>(child)) goldTips = found;
    }
    ASSERT_NE(goldTips, nullptr);
    goldTips->removeFromParent();

    player()->gold = 1000;
    const std::string han = "\xe6\xa1\x83";  // one three-byte character, two display units
    struct Case {
        std::string name;
        const char* tip;  // empty: sent
    };
    // The limit is 10 display units, one for an ASCII letter and two for a Han character. Five Han
    // characters make 10 and pass; four with abc make 8 + 3 = 11 and fail, although both names are
    // 15 bytes long and the second has just seven characters.
    const Case cases[] = {{"", "No name"},
                          {"abcdefghij", ""},
                          {"abcdefghijk", "Too long"},
                          {han + han + han + han + han, ""},
                          {han + han + han + han + han + han, "Too long"},
                          {han + han + han + han + "abc", "Too long"}};
    std::vector<std::string> accepted;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDialog(ui.btnCreate);
        ui.nameBox->setText(c.name);
        if (*c.tip != '\0') {
            tapAndFrame(ui.btnCreateSend);
            EXPECT_EQ(tips(), (std::vector<std::string>{c.tip}));
            EXPECT_TRUE(ui.panelCreate->isVisible());
            continue;
        }
        // Refused by the server, so the window stays; the panel is hidden from the send on.
        exchange(JoinGroupController::kCreateGroup, R"({"result":0,"msg":"Taken"})",
                 [&] { tapAndFrame(ui.btnCreateSend); });
        EXPECT_FALSE(ui.panelCreate->isVisible());
        EXPECT_TRUE(tips().empty());
        for (CustomPop* pop : support::popups()) pop->removeFromParent();
        accepted.push_back(c.name);
    }
    settle();
    std::vector<std::string> names;
    for (const Json::Value& body : bodies(JoinGroupController::kCreateGroup)) names.push_back(body["name"].asString());
    // Comparing whole lists shows two things: the good names were sent in order, and none of those
    // refused locally got out.
    EXPECT_EQ(names, accepted);
    ASSERT_FALSE(bodies(JoinGroupController::kCreateGroup).empty());
    EXPECT_EQ(bodies(JoinGroupController::kCreateGroup).front(), parsed(R"({"name":"abcdefghij","resId":1})"));
}

// Nine emblems at four a row fill three rows: the ninth has index 8, so its column is 8 % 4 = 0
// and its row 8 / 4 = 2.
TEST_F(JoinGroupLayerTest, ThePickerLaysEmblemsFourARowAndAChoiceLastsUntilThePanelReopens) {
    std::string emblems = "id,resId\n";
    for (int id = 1; id <= 9; ++id) emblems += std::to_string(id) + ",flag_" + std::to_string(id) + "\n";
    folder.writePackageTable(DATA_EMBLEM, emblems);
    // The base constructor's table has only two emblems; the manager is dropped before the window
    // opens, so that the nine are read.
    DataManager::destroyInstance();
    JoinGroupLayer* layer = open(R"({"totalNum":0,"costGold":10})");
    ASSERT_NE(layer, nullptr);
    const tagUI_JoinGroup& ui = layer->getUi();
    openDialog(ui.btnCreate);
    openDialog(ui.btnModify);
    EXPECT_TRUE(ui.flagRoot->isVisible());
    EXPECT_FLOAT_EQ(ui.flagScroll->getInnerContainerSize().height, 400.0f);
    engine::ui::Button* ninth = nullptr;
    engine::ui::Button* fifth = nullptr;
    int framed = 0;
    for (engine::Node* child : ui.flagScroll->getInnerContainer()->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        // A child that is not a button is the frame around the current choice, with that emblem's
        // button inside it, so flag_1 does not turn up among the plain buttons.
        if (button == nullptr) {
            ++framed;
            ASSERT_EQ(child->getChildren().size(), 1u);
            EXPECT_EQ(dynamic_cast<engine::ui::Button*>(child->getChildren().at(0))->getNormalTextureName(),
                      "Image/Icon/Flag/flag_1.png")
                << "the chosen emblem sits in the frame";
            continue;
        }
        if (button->getNormalTextureName() == "Image/Icon/Flag/flag_9.png") ninth = button;
        if (button->getNormalTextureName() == "Image/Icon/Flag/flag_5.png") fifth = button;
    }
    EXPECT_EQ(framed, 1);
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(ninth->getPosition(), engine::Vec2(20, 20)) << "column 0 of row 2";
    ASSERT_NE(fifth, nullptr);
    tapAndFrame(fifth);
    EXPECT_FALSE(ui.flagRoot->isVisible());
    EXPECT_EQ(layer->getChosenFlag(), 5);
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(ui.pnlIcon->getChildren().at(0))->getTextureName(),
              "Image/Icon/Flag/flag_5.png");

    // Reopening the panel goes back to emblem 1. The request proves that the choice itself was
    // reset and not just the picture: resId is 1 although 5 had been chosen.
    tapAndFrame(ui.btnCreateClose);
    openDialog(ui.btnCreate);
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(ui.pnlIcon->getChildren().at(0))->getTextureName(),
              "Image/Icon/Flag/flag_1.png");
    ui.nameBox->setText("Oaks");
    tapAndFrame(ui.btnCreateSend);
    settle();
    ASSERT_FALSE(bodies(JoinGroupController::kCreateGroup).empty());
    EXPECT_EQ(bodies(JoinGroupController::kCreateGroup).back(), parsed(R"({"name":"Oaks","resId":1})"));
}

}  // namespace

// A phone between 16:9 and 2:1 shows the design area's width whole and cuts its top and
// bottom: the head bar, on a root already at the visible origin, still ends at the visible top.
TEST_F(JoinGroupLayerTest, OnAPhoneThatCutsTheTopTheHeadBarEndsAtTheVisibleTop) {
    // Has to exist before the window is opened, so that the window is laid out for this screen.
    const support::PhoneCuttingTheTop phone;
    // If the visible area began at 0, nothing would be cut at the edge and the check below would
    // prove nothing about such phones.
    ASSERT_GT(engine::Director::getInstance()->getVisibleOrigin().y, 0.0f);
    ASSERT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
    JoinGroupLayer* layer = open("[]");
    // The bar is measured only once it has settled; the callback lets the helper run the frames
    // this takes, 0.02 seconds each.
    LayerCommHeadInfo* head = support::settledHeadBarIn(layer->getUi().root, [&] { frame(0.02f); });
    EXPECT_NEAR(support::headBarBox(head).getMaxY(), ScreenBox::visibleFrame().getMaxY(), 0.01f);
}
