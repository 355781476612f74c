/*
 * Drives the guild settings window on a running scene against a scripted server, checking what it
 * shows, what it sends and what the shared guild model holds afterwards. The fixture fills the
 * model through a guild reply; a test then opens the window, injects touches at widget centres and
 * runs frames so that the effect can be seen. The window reads the model when it opens, so data it
 * should start with has to be loaded before open(). Requests reach the server apart from the
 * frames, which is why tests go through exchange() or settle() before they count them.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupModule/Screens/MyGroupSetLayer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/GuildLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Join levels 10 (FunctionLevel 10016) to 22 (ToolSystem 10108); the guild admits from
// level 20 on approval and has 9 of 20 members; the player is its leader unless a test says.
class MyGroupSetLayerTest : public GuildTest {
protected:
    MyGroupSetLayerTest() {
        EXPECT_TRUE(support::writeGuildLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10016,10\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10108,22\n");
        // Dropped after both tables are written, so that the instance made next reads these rows
        // and not tables loaded earlier.
        DataManager::destroyInstance();
        connect();
        loadGuild(1);
    }
    // The post becomes the position of role 500, the player: 1 makes a leader, 2 a vice leader.
    // The model is filled by its own handling of the reply, so a window that is already open
    // reacts to this call too.
    void loadGuild(int post) {
        exchange(MyGroupController::kGroupMain,
                 R"({"result":1,"data":{"bangPai":{"bangpai":{"needLvl":20,"checkFlag":true,"curNum":9,"maxNum":20},)"
                 R"("member":[{"id":500,"position":)" +
                     std::to_string(post) + "}]}}}",
                 [] { commands()->sendGetGroupMainMsg(); });
    }
    // The list goes into the reply as it stands, so it must be a valid JSON array.
    void applicants(const std::string& list) {
        exchange(MyGroupController::kApplicants, R"({"result":1,"data":{"applyList":)" + list + "}}",
                 [] { commands()->sendGetApplicantMsg(); });
    }
    // The window has to be on the running scene for injected touches to reach its widgets. The
    // returned pointer is for use only while the window is still there.
    MyGroupSetLayer* open() {
        MyGroupSetLayer* layer = support::present(MyGroupSetLayer::create(), "MyGroupSetLayer");
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        return layer;
    }
    static engine::Vec2 centre(const engine::ui::Widget* widget) {
        return support::aimAt(widget);
    }
    void press(engine::ui::Widget* widget) {
        // A failed ASSERT leaves only press(), not the test that called it: the failure is
        // recorded and the caller runs on.
        ASSERT_NE(widget, nullptr);
        engine::tap(centre(widget));
        frame();
    }
    engine::EventDispatcher* input() const { return engine::Director::getInstance()->getEventDispatcher(); }
    // Every floating tip shown, oldest first, taking them off the scene.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        // An empty string means that no tip is left. Because the tips are taken away, each call
        // reports just those shown since the call before.
        for (std::string tip = support::takeTip(); !tip.empty(); tip = support::takeTip()) out.push_back(tip);
        return out;
    }
    static std::string level(const MyGroupSetLayer* layer) { return layer->getUi().labLevel->getString(); }
    // Counts from the start of the test, including the guild request made by the fixture's
    // constructor.
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
    // A marker request: what the window sent before it has reached the server with it.
    void settle() {
        exchange(MyGroupController::kHistory, R"({"result":1,"data":{}})", [] { commands()->sendXunlongHistory(); });
    }
};

TEST_F(MyGroupSetLayerTest, OpensOnTheSettingsWithTheGuildsLimit) {
    MyGroupSetLayer* layer = open();
    const tagUI_GroupSet& ui = layer->getUi();
    EXPECT_EQ(level(layer), "20");
    EXPECT_EQ(ui.labMembers->getString(), "9/20");
    EXPECT_TRUE(ui.checkApproval->isSelected());
    EXPECT_FALSE(ui.checkFree->isSelected());
    EXPECT_TRUE(ui.panelSet->isVisible());
    EXPECT_FALSE(ui.panelApprove->isVisible());
    // The button of the tab on show is the disabled one; the other stays enabled so that it can be
    // tapped to change over.
    EXPECT_FALSE(ui.btnSet->isEnabled());
    EXPECT_TRUE(ui.btnApprove->isEnabled());
    ASSERT_NE(ui.btnApprove->getChildByName("mail_flg"), nullptr);
    EXPECT_FALSE(support::child(ui.btnApprove, "mail_flg")->isVisible()) << "no applicant";
    EXPECT_TRUE(ui.listApplicants->getItems().empty());
}

// The level starts at 20 with 22 as its highest. The tap gives 21; the hold gives 22 at its first
// step and then only repeats the tip, twice in the next 0.2 s. The release adds a step of its own,
// hence one more tip after the two.
TEST_F(MyGroupSetLayerTest, ATapStepsOnceOnReleaseAndAHoldStepsEveryTenthFromHalfASecond) {
    MyGroupSetLayer* layer = open();
    press(layer->getUi().btnRaise);
    EXPECT_EQ(level(layer), "21");
    EXPECT_TRUE(tips().empty());

    input()->injectTouchBegan(0, centre(layer->getUi().btnRaise));
    frame();
    advance(0.58f);
    EXPECT_EQ(level(layer), "21") << "nothing before the hold is judged";
    advance(0.1f);
    EXPECT_EQ(level(layer), "22");
    EXPECT_EQ(tips(), (std::vector<std::string>{"Highest"}));
    advance(0.2f);
    EXPECT_EQ(level(layer), "22");
    EXPECT_EQ(tips().size(), 2u) << "the bound is told on every step";
    input()->injectTouchEnded(0, centre(layer->getUi().btnRaise));
    frame();
    EXPECT_EQ(tips(), (std::vector<std::string>{"Highest"})) << "and once more on release";
    advance(0.5f);
    EXPECT_TRUE(tips().empty()) << "the release stops the steps";

    // Cancelled at 0.3 s, before the hold begins to step. The second that follows shows that the
    // pending hold was dropped as well, and not just the step of the release.
    input()->injectTouchBegan(0, centre(layer->getUi().btnLower));
    frame();
    advance(0.3f);
    input()->injectTouchCancelled(0, centre(layer->getUi().btnLower));
    frame();
    advance(1.0f);
    EXPECT_EQ(level(layer), "22") << "a cancelled press never steps";
}

TEST_F(MyGroupSetLayerTest, LoweringReachesTheLowestBoundAndSays) {
    // Set in the model before the window opens, one above the lowest level, so that the first
    // press lands on the bound (11 to 10) and the second is held there. Both tell the tip.
    guild()->updateJoinLimit({11, JOIN_CHECK});
    MyGroupSetLayer* layer = open();
    press(layer->getUi().btnLower);
    EXPECT_EQ(level(layer), "10");
    EXPECT_EQ(tips(), (std::vector<std::string>{"Lowest"}));
    press(layer->getUi().btnLower);
    EXPECT_EQ(level(layer), "10");
    EXPECT_EQ(tips(), (std::vector<std::string>{"Lowest"}));
}

// The ticks and the edited type are separate: with both boxes empty the type is still JOIN_CHECK,
// and that is what Save sends as checkFlag 1. The level goes from 20 to 21 in the window and
// reaches the model with the reply.
TEST_F(MyGroupSetLayerTest, UntickingTheTickedBoxKeepsTheTypeAndSaveSendsTheEditedLimit) {
    MyGroupSetLayer* layer = open();
    press(layer->getUi().checkApproval);
    EXPECT_FALSE(layer->getUi().checkApproval->isSelected());
    EXPECT_FALSE(layer->getUi().checkFree->isSelected());
    EXPECT_EQ(layer->getEditedLimit().type, JOIN_CHECK);
    press(layer->getUi().btnRaise);
    exchange(MyGroupController::kSetJoinLimit, R"({"result":1,"data":{}})", [&] { press(layer->getUi().btnSave); });
    ASSERT_FALSE(bodies(MyGroupController::kSetJoinLimit).empty());
    EXPECT_EQ(bodies(MyGroupController::kSetJoinLimit).back(), support::parsed(R"({"checkFlag":1,"level":21})"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"Saved"}));
    EXPECT_EQ(guild()->getJoinLimit()->level, 21);

    press(layer->getUi().checkFree);
    EXPECT_TRUE(layer->getUi().checkFree->isSelected());
    EXPECT_FALSE(layer->getUi().checkApproval->isSelected());
    EXPECT_EQ(layer->getEditedLimit().type, JOIN_FREE);
}

TEST_F(MyGroupSetLayerTest, OnlyTheLeaderMayDisbandAndOnlyAfterConfirming) {
    loadGuild(2);
    MyGroupSetLayer* layer = open();
    press(layer->getUi().btnDisband);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Vices cannot"}));
    EXPECT_TRUE(support::popups().empty());
    // The first window is removed before the guild is loaded again, so that just one window is
    // left to hear the reply and take the tap.
    layer->removeFromParent();

    loadGuild(1);
    layer = open();
    press(layer->getUi().btnDisband);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* ask = support::popups().front();
    EXPECT_EQ(ask->getText(), "Disband?");
    // The answer is set and the recorder cleared before the click, so the wait below ends on this
    // reply alone. A single request in total also shows that tapping the button sent nothing
    // before the confirmation.
    server.answer(MyGroupController::kDisband, R"({"result":1,"data":{}})");
    recorder.heard.clear();
    ask->onBtnClicked(ask, TouchType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kDisband); }));
    EXPECT_EQ(sent(MyGroupController::kDisband), 1u);
}

TEST_F(MyGroupSetLayerTest, ApplicantsAreAnsweredAndTheListFollowsTheReplies) {
    applicants(R"([{"id":11,"nickname":"Al","level":20,"totalAtk":500},{"id":12,"nickname":"Ben"}])");
    MyGroupSetLayer* layer = open();
    const tagUI_GroupSet& ui = layer->getUi();
    EXPECT_TRUE(support::child(ui.btnApprove, "mail_flg")->isVisible());
    press(ui.btnApprove);
    EXPECT_TRUE(ui.panelApprove->isVisible());
    EXPECT_FALSE(ui.panelSet->isVisible());
    ASSERT_EQ(ui.listApplicants->getItems().size(), 2u);
    auto* accept = support::widget<engine::ui::Button>(ui.listApplicants->getItems()[0], "Btn_Accept");
    ASSERT_NE(accept, nullptr);
    // The button's tag carries the applicant's id, which is how a tap on a row knows whom to
    // answer.
    EXPECT_EQ(accept->getTag(), 11);

    exchange(MyGroupController::kCheckJoin, R"({"result":1,"data":{}})", [&] { press(accept); });
    ASSERT_FALSE(bodies(MyGroupController::kCheckJoin).empty());
    EXPECT_EQ(bodies(MyGroupController::kCheckJoin).back(), support::parsed(R"({"id":11,"status":1})"));
    // The reply to the answer is empty, so the model must already hold the id and the decision.
    // From them it drops the row and, for an acceptance, raises the members from 9 to 10.
    EXPECT_EQ(guild()->getApplicantID(), 11);
    EXPECT_TRUE(guild()->getTempIsAllow());
    ASSERT_EQ(ui.listApplicants->getItems().size(), 1u);
    EXPECT_EQ(ui.labMembers->getString(), "10/20");

    press(ui.btnClose);
    settle();
    EXPECT_EQ(sent(MyGroupController::kGroupMain), 2u) << "the guild at the start and the refresh at closing";
}

TEST_F(MyGroupSetLayerTest, ClosingRefreshesTheGuildOnlyAfterAnApplicantWasTouched) {
    applicants(R"([{"id":11,"nickname":"Al"}])");
    // The untouched pass comes first and must ask for nothing on closing. In the second pass the
    // touch alone, though cancelled, is enough to cause one guild request.
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched);
        MyGroupSetLayer* layer = open();
        press(layer->getUi().btnApprove);
        if (touched) {
            // Pressed, then dragged off and let go elsewhere: nothing is sent.
            auto* refuse = support::widget<engine::ui::Button>(
                layer->getUi().listApplicants->getItems()[0], "Btn_Refuse");
            input()->injectTouchBegan(0, centre(refuse));
            frame();
            input()->injectTouchCancelled(0, centre(refuse));
            frame();
        }
        // Requests add up over both passes, so the count before closing is the base to compare
        // with.
        const size_t asked = sent(MyGroupController::kGroupMain);
        press(layer->getUi().btnClose);
        settle();
        EXPECT_EQ(sent(MyGroupController::kCheckJoin), 0u);
        EXPECT_EQ(sent(MyGroupController::kGroupMain), asked + (touched ? 1 : 0));
        frame();
    }
}

TEST_F(MyGroupSetLayerTest, AGuildReplySelectsTheApprovalTab) {
    MyGroupSetLayer* layer = open();
    applicants(R"([{"id":11,"nickname":"Al"}])");
    EXPECT_FALSE(layer->getUi().panelApprove->isVisible()) << "the applicant list alone redraws nothing";
    // The same guild data as before: it is the arrival of the reply, not a changed value, that
    // switches the tab and draws the applicant stored earlier.
    loadGuild(1);
    EXPECT_TRUE(layer->getUi().panelApprove->isVisible());
    EXPECT_FALSE(layer->getUi().btnApprove->isEnabled());
    EXPECT_TRUE(support::child(layer->getUi().btnApprove, "mail_flg")->isVisible());
    EXPECT_EQ(layer->getUi().listApplicants->getItems().size(), 1u);
}

}  // namespace
