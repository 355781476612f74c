/*
 * Runs the guild hall screen through its first reply, its tabs, its windows and the ways out of
 * it. The fixture writes layouts and tables, drops the singletons that cached older ones and
 * connects; open() then replaces the running scene with a new hall whose opening request is
 * answered with a reply, usually from guildReply(). The tests tap widgets or feed replies and
 * server pushes, step frames, and read the layer's ui struct, the tips, the pop-ups and the
 * request bodies. Windows and scene changes often appear a frame after the reply that causes them,
 * so the explicit frame() calls are part of the order.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupBossModule/Screens/GroupBossScene.h"
#include "GroupModule/Screens/JoinGroupScene.h"
#include "GroupModule/Screens/MyGroupActivity.h"
#include "GroupModule/Screens/MyGroupBuildLayer.h"
#include "GroupModule/Screens/MyGroupLayer.h"
#include "GroupModule/Screens/MyGroupScene.h"
#include "GroupModule/Screens/MyGroupSetLayer.h"
#include "Widget/EditBoxEx.h"
#include "Widget/SimpleRichText.h"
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
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/GuildActivityLayouts.h"
#include "support/fixtures/GuildHallLayouts.h"
#include "support/fixtures/GuildJoinLayouts.h"
#include "support/fixtures/GuildLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using support::parsed;

// The guild 123 "Oaks" at level 5 with 23 of 30 members, emblem 2 of nine; the player
// (500) holds the position the test gives.
std::string guildReply(int post, const std::string& actList = "[]") {
    // `post` changes the position of player 500 alone; Bo keeps position 1 whatever is asked for.
    // `actList` is pasted in unquoted, so it has to be the text of a JSON array such as "[4]".
    return R"({"result":1,"data":{"bId":123,"bangPai":{"bangpai":{"checkFlag":false,"needLvl":12,"level":5,)"
           R"("storeLvl":1,"name":"Oaks","resId":2,"leader":"Bo","curNum":23,"maxNum":30,"orderNum":4},"member":[)"
           R"({"id":500,"nickname":"Me","position":)" +
           std::to_string(post) +
           R"(,"level":9,"onlineflag":true},{"id":7,"nickname":"Bo","position":1,"level":20}]},)"
           R"("activity":{"price":20,"actCount":1,"dropoutId":7,"type":0,"actList":)" +
           actList + "}}}";
}

// Holds the files, the opening of the hall and the ways of pressing that the tests share. The
// helpers differ in how far they wait: press() taps, tapAndFrame() adds a frame, and
// pressAnswered() makes the tap the sending step of an exchange with a given reply.
class MyGroupLayerTest : public GuildTest {
protected:
    MyGroupLayerTest() {
        EXPECT_TRUE(support::writeGuildHallLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeGuildLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeGuildJoinLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeGuildActivityFiles(folder.packageRoot()));
        std::string emblems = "id,resId\n";
        // Writes the rows "1,flag_1" to "9,flag_9". The emblem tests use 2 as the current emblem
        // and 5 as another, so both ids have to exist.
        for (int id = 1; id <= 9; ++id) emblems += std::to_string(id) + ",flag_" + std::to_string(id) + "\n";
        folder.writePackageTable(DATA_EMBLEM, emblems);
        // The id is the building's number times 100 plus its level: the hall at level 5 is 105 and
        // the store at level 1 is 201. A different level in guildReply() needs a row of its own
        // here.
        folder.writePackageTable(DATA_BUILDING,
                                 "id,resId,levelExp,buildingName,current,next,reset\n"
                                 "105,11,100,Hall,hall 5,hall 6,0\n201,21,-1,Store,store 1,none,0\n"
                                 "301,31,100,Hunt,hunt 1,hunt 2,3\n");
        // The captions the tests compare with, such as "Leave?" and "Expelled", are these rows, so
        // text and expectation have to change together.
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10186,Top\n10187,Leaders stay\n10188,Leave?\n10189,/\n10190,:\n"
                                 "10191,You left\n10192,Expelled\n10193,Dissolved\n10194,Disbanded\n10195,Saved\n"
                                 "10199,Leader\n10200,Vice\n10201,Member\n10202,Online\n");
        // The next instance reads the tables written above; one kept from an earlier test would
        // still hold that test's rows.
        DataManager::destroyInstance();
        // The store reads the emblem count when it is made.
        MyGroupModel::destroyInstance();
        connect();
    }
    // The audio engine is a singleton that outlives the fixture, so its recorded calls are emptied
    // for the next test.
    ~MyGroupLayerTest() override { engine::AudioEngine::getInstance()->clearCalls(); }

    // The hall on the running scene, its first 30014 answered with `reply`.
    MyGroupLayer* open(const std::string& reply) {
        // The hall sends its guild request by itself while opening, so the answer has to be in
        // place before the scene is made.
        server.answer(MyGroupController::kGroupMain, reply);
        // Forgets earlier guild replies, so the wait at the end ends on this hall's reply and not
        // on one from a previous hall.
        recorder.heard.clear();
        MyGroupScene* scene = support::present(MyGroupScene::create(), "the guild hall scene");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        // The state before the reply is copied here by value, because the reply rewrites the same
        // widgets a moment later.
        fresh = support::present(scene->getLayer(), "the guild hall");
        const tag_UIGroup& ui = fresh->getUi();
        support::bound({{"Lab_GangLevel", ui.labGangLevel}, {"Btn_List", ui.btnList}});
        freshLevel = fresh->getUi().labGangLevel->getString();
        freshListEnabled = fresh->getUi().btnList->isEnabled();
        EXPECT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kGroupMain); })) << "the hall's first reply";
        // The layer is asked for again after the reply, so the caller gets the one the scene holds
        // now and not a pointer remembered from before.
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Taps without stepping a frame, for callers that control the waiting themselves.
    static void press(engine::ui::Widget* widget) {
        support::present(widget, "the widget to press");
        engine::tap(support::aimAt(widget));
    }
    void tapAndFrame(engine::ui::Widget* widget) {
        press(widget);
        frame();
    }
    // For presses that send something: `command` is the message whose reply is fed back, and
    // `reply` is the whole reply text.
    void pressAnswered(engine::ui::Widget* widget, int command, const std::string& reply) {
        exchange(command, reply, [&] { press(widget); });
    }
    // Takes tips until an empty one comes back, so the queue is empty afterwards. Comparing the
    // whole vector also catches a tip too many.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (std::string tip = support::takeTip(); !tip.empty(); tip = support::takeTip()) out.push_back(tip);
        return out;
    }
    // Sends an unrelated history request and waits for its reply. What the hall sent earlier has
    // gone out by then, which is what gives a following check for zero messages its meaning.
    void settle() {
        exchange(MyGroupController::kHistory, R"({"result":1,"data":{}})", [] { commands()->sendXunlongHistory(); });
    }
    // Runs on over all the halls a test opens, so later checks need a count taken beforehand.
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Calls the pop-up's handler directly instead of tapping. With no pop-up, or more than one, it
    // fails and returns, but the calling test goes on.
    static void closePopup(CustomRetType answer) {
        ASSERT_EQ(support::popups().size(), 1u);
        CustomPop* pop = support::popups()[0];
        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, answer);
    }

    static engine::ui::Button* quit(const MyGroupLayer* hall) {
        return support::present(hall->getUi().btnQuit, "'Btn_Quit'");
    }
    static engine::ui::Widget* headIcon(const tag_UIGroup& ui) {
        return support::child<engine::ui::Widget>(ui.gangIcon, "groupHeadIcon");
    }

    // The layer as it stood before its first reply; the two fields below hold what its widgets
    // showed at that moment.
    MyGroupLayer* fresh = nullptr;
    std::string freshLevel;
    bool freshListEnabled = false;
};

// Checks the hall on both sides of its first reply: blank with the layout's own button state
// before, filled with the member tab chosen after.
TEST_F(MyGroupLayerTest, TheFirstReplyFillsTheHeaderAndSelectsTheMembers) {
    MyGroupLayer* layer = open(guildReply(POST_MEMBER));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(freshLevel, "") << "empty until the reply";
    EXPECT_TRUE(freshListEnabled) << "the layout's state until the reply";
    const tag_UIGroup& ui = layer->getUi();
    // Opening must ask for the guild exactly once.
    EXPECT_EQ(sent(MyGroupController::kGroupMain), 1u);
    EXPECT_EQ(ui.labGangLevel->getString(), "Lv.5");
    EXPECT_EQ(ui.labGangId->getString(), "(ID:123)");
    EXPECT_EQ(ui.labMember->getString(), "23/30");
    EXPECT_EQ(ui.labMyJob->getString(), "Member");
    EXPECT_EQ(ui.labGangRank->getString(), "4");
    // The level label is placed 10 units past the end of the name, so a longer guild name moves it
    // to the right.
    EXPECT_FLOAT_EQ(ui.labGangLevel->getPositionX(),
                    ui.labGangName->getPositionX() + ui.labGangName->getContentSize().width + 10);
    // The chosen tab is shown by a button that is disabled and highlighted, which also means it
    // cannot be tapped again until another tab is chosen.
    EXPECT_FALSE(ui.btnList->isEnabled());
    EXPECT_TRUE(ui.btnList->isHighlighted());
    EXPECT_TRUE(ui.panelMembers->isVisible());
    EXPECT_FALSE(ui.panelEvent->isVisible());
    EXPECT_FALSE(ui.btnManage->isVisible()) << "a member does not manage";
    EXPECT_FALSE(ui.labRevise->isVisible());
    ASSERT_NE(layer->getMemberTable()->cellAtIndex(1), nullptr);
    // The row's widgets hang from a child with kRowTag and not from the cell itself. Row 1 is Bo,
    // who holds position 1.
    engine::Node* row = layer->getMemberTable()->cellAtIndex(1)->getChildByTag(MyGroupLayer::kRowTag);
    EXPECT_EQ(support::widget<engine::ui::Text>(row, "Lab_Job")->getString(), "Leader");
}

// A vice leader sees the manage button but can neither open the emblems nor see the revise label.
// Choosing an emblem sends a request only when it differs from the current one.
TEST_F(MyGroupLayerTest, OnlyTheLeaderOpensTheEmblemsAndAnotherEmblemAsksTheServer) {
    for (int post : {POST_VICE, POST_LEADER}) {
        SCOPED_TRACE(post);
        MyGroupLayer* layer = open(guildReply(post));
        ASSERT_NE(layer, nullptr);
        const tag_UIGroup& ui = layer->getUi();
        EXPECT_TRUE(ui.btnManage->isVisible());
        ASSERT_NE(ui.btnManage->getChildByName("mail_flg"), nullptr);
        EXPECT_FALSE(support::child(ui.btnManage, "mail_flg")->isVisible()) << "no applicant";
        EXPECT_EQ(ui.labRevise->isVisible(), post == POST_LEADER);
        // Both posts tap the same icon; for the vice leader the tap has to leave the panel closed.
        tapAndFrame(headIcon(ui));
        EXPECT_EQ(ui.flagPanel->isVisible(), post == POST_LEADER);
    }
    // The leader's pass above left its panel open, so the rest starts from a new hall.
    MyGroupLayer* layer = open(guildReply(POST_LEADER));
    const tag_UIGroup& ui = layer->getUi();
    EXPECT_FLOAT_EQ(ui.flagScroll->getInnerContainerSize().height, 400.0f);
    tapAndFrame(headIcon(ui));
    // Gives the panel half a second to come to rest before positions are read and its children are
    // aimed at.
    advance(0.5f);
    ASSERT_NE(ui.flagScroll->getChildByName("flagTempBg"), nullptr);
    // The children are tagged with their emblem ids, and the marker has to lie on tag 2, the resId
    // in the guild's reply.
    EXPECT_EQ(support::child(ui.flagScroll, "flagTempBg")->getPosition(),
              ui.flagScroll->getChildByTag(2)->getPosition());
    tapAndFrame(dynamic_cast<engine::ui::Widget*>(ui.flagScroll->getChildByTag(2)));
    EXPECT_FALSE(ui.flagPanel->isVisible()) << "the current emblem closes the panel";
    EXPECT_EQ(guild()->getFlagTempID(), 2);
    // Lets a request sent by mistake reach the server before the count of zero is read.
    settle();
    EXPECT_EQ(sent(MyGroupController::kModifyHeadIcon), 0u);

    tapAndFrame(headIcon(ui));
    advance(0.5f);
    // Emblem 5 differs from the current 2, so this tap sends resId 5 and the header shows the new
    // picture once the reply is in.
    pressAnswered(dynamic_cast<engine::ui::Widget*>(ui.flagScroll->getChildByTag(5)),
                  MyGroupController::kModifyHeadIcon, R"({"result":1,"data":{}})");
    ASSERT_FALSE(bodies(MyGroupController::kModifyHeadIcon).empty());
    EXPECT_EQ(bodies(MyGroupController::kModifyHeadIcon).back(), parsed(R"({"resId":5})"));
    EXPECT_FALSE(ui.flagPanel->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(headIcon(ui))->getTextureName(), guild()->getGroupIconPath(5));
}

// A leader is turned away with a tip, without a question or a message. For a member, leaving,
// disbanding, expulsion and dissolution each end in one pop-up whose Ok leads to the join screen.
TEST_F(MyGroupLayerTest, LeavingIsRefusedToTheLeaderAndEveryEndOfMembershipLeadsToJoining) {
    MyGroupLayer* layer = open(guildReply(POST_LEADER));
    tapAndFrame(quit(layer));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Leaders stay"}));
    EXPECT_TRUE(support::popups().empty());
    settle();
    EXPECT_EQ(sent(MyGroupController::kExitGroup), 0u);

    struct Case {
        const char* what;
        // Ends the membership of the given hall and returns with the request or push handled; the
        // loop then checks the pop-up that follows.
        std::function<void(MyGroupLayer*)> end;
        const char* text;
    };
    const Case cases[] = {
        {"left",
         [this](MyGroupLayer* hall) {
             // Cancels first and confirms second, so one case shows that the question holds the
             // request back and that Ok releases it.
             tapAndFrame(quit(hall));
             ASSERT_EQ(support::popups().size(), 1u);
             EXPECT_EQ(support::popups()[0]->getText(), "Leave?");
             closePopup(CustomRetType::Cancel);
             frame();
             settle();
             // Zero is the total for the whole test, which holds because this case runs first and
             // the leader's attempt sent nothing.
             EXPECT_EQ(sent(MyGroupController::kExitGroup), 0u);
             tapAndFrame(quit(hall));
             // Registered before Ok is pressed, since that press sends the request.
             server.answer(MyGroupController::kExitGroup, R"({"result":1,"data":{}})");
             closePopup(CustomRetType::Ok);
             ASSERT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kExitGroup); }));
         },
         "You left"},
        {"disbanded",
         [this](MyGroupLayer*) {
             // Sent through the commands and not from a button: the hall has to react to the
             // reply, whoever asked.
             exchange(MyGroupController::kDisband, R"({"result":1,"data":{}})",
                      [] { commands()->sendDisbandGroupMsg(); });
         },
         "Disbanded"},
        {"expelled",
         [this](MyGroupLayer*) { pushed(MyGroupController::kPush, R"({"result":1,"data":{"bangpaiId":0,"flag":2}})"); },
         "Expelled"},
        {"dissolved",
         [this](MyGroupLayer*) { pushed(MyGroupController::kPush, R"({"result":1,"data":{"bangpaiId":0,"flag":5}})"); },
         "Dissolved"},
    };
    // The two push cases both carry guild id 0 and differ in the flag: 2 reads "Expelled" and 5
    // reads "Dissolved".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ended on the join screen, so each one opens a hall of its own.
        MyGroupLayer* hall = open(guildReply(POST_MEMBER));
        ASSERT_NE(hall, nullptr);
        c.end(hall);
        frame();
        ASSERT_EQ(support::popups().size(), 1u);
        EXPECT_EQ(support::popups()[0]->getText(), c.text);
        // The hall's first reply used the same command as the join screen's list, so it has to be
        // forgotten before the wait below.
        recorder.heard.clear();
        closePopup(CustomRetType::Ok);
        // The join screen asks for the guild list as it opens: the next hall counts its own
        // requests once that one is answered.
        ASSERT_TRUE(runUntil([&] {
            return dynamic_cast<JoinGroupScene*>(running()) != nullptr && recorder.has(MyGroupController::kGroupMain);
        })) << "the join screen, its guild list answered";
    }

    // The player is still in guild 123 here, so neither push may raise a pop-up or leave the hall.
    open(guildReply(POST_MEMBER));
    settle();
    const size_t before = sent(MyGroupController::kGroupMain);
    for (int flag : {1, 7}) {
        pushed(MyGroupController::kPush,
               R"({"result":1,"data":{"bangpaiId":123,"flag":)" + std::to_string(flag) + "}}");
        // Lets each push finish its effect before the next one, so that a reload is counted in
        // full.
        settle();
    }
    EXPECT_EQ(sent(MyGroupController::kGroupMain), before + 1) << "flag 1 reloads, 7 does nothing";
    EXPECT_TRUE(support::popups().empty());
}

// The tab requests its events on every visit instead of keeping the earlier ones, and the list is
// rebuilt from each reply.
TEST_F(MyGroupLayerTest, TheEventsTabAsksEachTimeAndLaysTheDaysAndLines) {
    MyGroupLayer* layer = open(guildReply(POST_VICE));
    const tag_UIGroup& ui = layer->getUi();
    const long long day = 1767225600;
    // The two entries lie 3600 and 7200 after the same base and share one day, so they come under
    // a single header.
    const std::string events = R"({"result":1,"data":{"remark1":"inside","remark2":"outside","trendsList":[)"
                               R"({"content":"Ann|Oaks","type":1,"createDate":)" +
                               std::to_string(day + 3600) + R"(},{"content":"Bo","type":3,"createDate":)" +
                               std::to_string(day + 7200) + "}]}}";
    pressAnswered(ui.btnEvent, MyGroupController::kDynamicEvent, events);
    EXPECT_TRUE(ui.panelEvent->isVisible());
    EXPECT_EQ(ui.event.labPublic->getString(), "inside");
    EXPECT_TRUE(ui.event.btnRevise->isVisible()) << "a vice leader edits";
    const std::vector<engine::ui::Widget*> items = ui.eventList->getItems();
    // One header plus two lines makes 3 items. The header comes first and is not rich text, while
    // the lines are.
    ASSERT_EQ(items.size(), 3u) << "one day header and two lines";
    EXPECT_EQ(dynamic_cast<SimpleRichText*>(items[0]), nullptr);
    ASSERT_NE(dynamic_cast<SimpleRichText*>(items[1]), nullptr);
    EXPECT_FLOAT_EQ(items[1]->getContentSize().width, 1200.0f);
    // The chosen tab's button is disabled, so the test has to go to another tab before the events
    // can be asked for again.
    tapAndFrame(ui.btnList);
    pressAnswered(ui.btnEvent, MyGroupController::kDynamicEvent,
                  R"({"result":1,"data":{"remark1":"in","trendsList":[]}})");
    EXPECT_EQ(sent(MyGroupController::kDynamicEvent), 2u);
    // An empty reply has to remove the earlier rows and bring the scroll height back to that of
    // the view.
    EXPECT_TRUE(ui.eventList->getItems().empty());
    EXPECT_FLOAT_EQ(ui.eventList->getInnerContainerSize().height, ui.eventList->getContentSize().height);
}

// An edit lives in the label until it is saved: switching tabs puts the stored text back, and
// saving sends both texts even if one was touched.
TEST_F(MyGroupLayerTest, TheNoticePanelSavesBothTextsAndATabSwitchDropsAnEdit) {
    MyGroupLayer* layer = open(guildReply(POST_LEADER));
    const tag_UIGroup& ui = layer->getUi();
    // Supplies the stored texts that the panel starts from and falls back to.
    pressAnswered(ui.btnEvent, MyGroupController::kDynamicEvent,
                  R"({"result":1,"data":{"remark1":"inside","remark2":"outside","trendsList":[]}})");
    tapAndFrame(ui.event.btnRevise);
    advance(0.5f);
    EXPECT_TRUE(ui.noticePanel->isVisible());
    ui.boxInside->openKeyboard();
    EXPECT_EQ(ui.boxInside->getText(), "inside") << "editing starts from the label";
    // Return moves the typed text into the label and empties the box, which takes it from the
    // label again the next time it is opened.
    ui.boxInside->setText("new inside");
    ui.boxInside->pressReturn();
    EXPECT_EQ(ui.labInside->getString(), "new inside");
    EXPECT_EQ(ui.boxInside->getText(), "");
    // Goes away and back, because the loss of the edit can be seen only on the tab it was made on.
    tapAndFrame(ui.btnOutside);
    tapAndFrame(ui.btnInside);
    EXPECT_EQ(ui.labInside->getString(), "inside") << "the unsaved edit is gone";

    // Edits again, since the first edit was dropped and there would be nothing new to save.
    ui.boxInside->openKeyboard();
    ui.boxInside->setText("kept");
    ui.boxInside->pressReturn();
    pressAnswered(ui.btnSave, MyGroupController::kModifyDeclaration, R"({"result":1,"data":{}})");
    ASSERT_FALSE(bodies(MyGroupController::kModifyDeclaration).empty());
    // "outside" was not edited, yet it goes along; leaving it out would fail this comparison.
    EXPECT_EQ(bodies(MyGroupController::kModifyDeclaration).back(),
              parsed(R"({"remark1":"kept","remark2":"outside"})"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Saved"}));
    EXPECT_EQ(ui.event.labPublic->getString(), "kept");
    // Saving updates the text on the events tab behind the panel but does not close the panel.
    EXPECT_TRUE(ui.noticePanel->isVisible());
}

// Follows a building from its row to its window, then checks what a donation reply and an
// applicants reply do to the hall underneath.
TEST_F(MyGroupLayerTest, TheBuildingsListStacksRowsAndItsButtonOpensTheBuildingWindow) {
    MyGroupLayer* layer = open(guildReply(POST_MEMBER));
    const tag_UIGroup& ui = layer->getUi();
    tapAndFrame(ui.btnBuilding);
    // A copy of the child list, used again after the donation reply; this relies on the refresh
    // changing labels inside the same rows.
    const std::vector<engine::Node*> rows = ui.buildScroll->getChildren();
    ASSERT_EQ(rows.size(), 3u);
    // Three rows of 130 make 390, and the rows run down from 320 in steps of 130: 320, 190, 60.
    EXPECT_FLOAT_EQ(ui.buildScroll->getInnerContainerSize().height, 390.0f);
    EXPECT_EQ((std::vector<float>{rows[0]->getPositionY(), rows[1]->getPositionY(), rows[2]->getPositionY()}),
              (std::vector<float>{320, 190, 60}));
    // Looks the label up on each call, so the same lambda serves before and after the refresh.
    const auto level = [&](size_t row) {
        return support::widget<engine::ui::Text>(rows[row], "Lab_Level")->getString();
    };
    EXPECT_EQ(level(0), "Lv.5");
    EXPECT_EQ(level(1), "Top") << "the store is at its top level";

    // Row 1 is the store. Its button has to ask with flag 2 and also leave the store as the
    // guild's temporary building type.
    engine::ui::Button* up = support::widget<engine::ui::Button>(rows[1], "Btn_Up");
    pressAnswered(up, MyGroupController::kBuildInfo,
                  R"({"result":1,"data":{"gold":1000,"coin":20000,"credit":60,"maxTimes":3,"curTimes":1,)"
                  R"("maxDonate":10,"curDonate":3,"curExp":40,"level":1}})");
    ASSERT_FALSE(bodies(MyGroupController::kBuildInfo).empty());
    EXPECT_EQ(bodies(MyGroupController::kBuildInfo).back(), parsed(R"({"flag":2})"));
    EXPECT_EQ(guild()->getTempBuildType(), BUILD_STORE);
    frame();
    EXPECT_NE(support::childOfKindOrNull<MyGroupBuildLayer>(layer), nullptr) << "opened on the next tick";

    // The store stays at level 1 in this reply, so a changed label comes from the redraw and not
    // from a new level.
    exchange(MyGroupController::kDonateBuild,
             R"({"result":1,"data":{"gold":950,"coin":20000,"credit":70,"maxTimes":3,"curTimes":2,)"
             R"("maxDonate":10,"curDonate":4,"curExp":60,"level":1}})",
             [] { commands()->sendDonateBuildMsg(BUILD_STORE, DONATE_HIGH); });
    EXPECT_EQ(level(1), "Lv.1") << "the refresh shows the level";
    EXPECT_EQ(ui.labGangLevel->getString(), "5") << "the header's bare level";

    // The settings window follows the applicants reply by one tick, so it must be absent before
    // frame() and present after it.
    exchange(MyGroupController::kApplicants, R"({"result":1,"data":{"applyList":[]}})",
             [] { commands()->sendGetApplicantMsg(); });
    EXPECT_EQ(support::childOfKindOrNull<MyGroupSetLayer>(layer), nullptr);
    frame();
    EXPECT_NE(support::childOfKindOrNull<MyGroupSetLayer>(layer), nullptr);
}

// Activity 4 in actList counts as opened: with "[]" the dots on the tab and on the first row are
// lit, with "[4]" both are out.
TEST_F(MyGroupLayerTest, TheActivityDotsFollowTheOpenedCellsAndTheSecondRowEntersTheBoss) {
    for (const char* actList : {"[]", "[4]"}) {
        SCOPED_TRACE(actList);
        MyGroupLayer* layer = open(guildReply(POST_MEMBER, actList));
        const tag_UIGroup& ui = layer->getUi();
        tapAndFrame(ui.btnActivity);
        ASSERT_NE(layer->getFirstActivityButton(), nullptr);
        // Inside the loop this name hides the fixture's pointer of the same name.
        const bool fresh = std::string(actList) == "[]";
        EXPECT_EQ(support::child(ui.btnActivity, "mail_flg")->isVisible(), fresh);
        EXPECT_EQ(support::child(layer->getFirstActivityButton(), "mail_flg")->isVisible(), fresh);
    }
    // The last hall of the loop is on another list, so the rows are tested on a new one.
    MyGroupLayer* layer = open(guildReply(POST_MEMBER));
    tapAndFrame(layer->getUi().btnActivity);
    const std::vector<engine::Node*> rows = layer->getUi().activityScroll->getChildren();
    ASSERT_EQ(rows.size(), 2u);
    // The first row opens the prize hunt over the hall.
    tapAndFrame(support::widget<engine::ui::Button>(rows[0], "Btn_Enter"));
    const auto& children = layer->getChildren();
    // Searches by type because the window is added as a plain child of the hall. The iterator must
    // not be used once the window is removed, since that changes the list it points into.
    const auto hunt = std::find_if(children.begin(), children.end(),
                                   [](engine::Node* child) { return dynamic_cast<MyGroupActivity*>(child) != nullptr; });
    ASSERT_NE(hunt, children.end());
    // The window is modal: the hall's rows answer again once it is gone.
    (*hunt)->removeFromParent();
    tapAndFrame(support::widget<engine::ui::Button>(rows[1], "Btn_Enter"));
    // The new scene is running only after a further frame.
    frame();
    auto* boss = dynamic_cast<GroupBossScene*>(running());
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->isPushed());
}

}  // namespace
