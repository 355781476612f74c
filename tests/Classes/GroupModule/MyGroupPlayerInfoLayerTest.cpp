/*
 * Checks the pop-up a guild member's row opens: which buttons the viewer's post allows, the
 * figures and line-up shown, and what its commands send and report. members() loads a two-person
 * guild list through a reply, and open() then creates the pop-up for a user id from that list, so
 * the two run in this order. Presses lead to a tip, a question or a request; after a successful
 * reply the tests expect the pop-up to be gone and the guild to be asked for again. Several tests
 * leave pop-ups to be answered by calling their handler directly.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupModule/Screens/MyGroupPlayerInfoLayer.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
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

// The player (500) and member 7 in the posts each test gives; StarUp has the rows 4100103
// and 4100301 only.
class MyGroupPlayerInfoLayerTest : public GuildTest {
protected:
    MyGroupPlayerInfoLayerTest() {
        EXPECT_TRUE(support::writeGuildLayouts(folder.packageRoot()));
        // Only these two rows exist, and the line-up test depends on others being absent. The
        // table is written before the data singleton is dropped so that the next instance reads
        // it.
        folder.writePackageTable(DATA_STAR_UP, "id,star\n4100103,3\n4100301,1\n");
        DataManager::destroyInstance();
        connect();
    }
    // `viewer` and `member` are posts: 1 leader, 2 vice leader, 3 member. `lineup` is pasted in
    // unquoted and has to be the text of a JSON array.
    void members(int viewer, int member, int vices = 0, const std::string& lineup = "[]", bool online = false) {
        const std::string list = R"([{"id":500,"position":)" + std::to_string(viewer) +
                                 R"(},{"id":7,"nickname":"Bo","level":30,"viplevel":4,"totalAtk":12345,)"
                                 R"("giftTotal":77,"petResId":41001,"lastLoginTime":1,"onlineflag":)" +
                                 (online ? "true" : "false") + R"(,"position":)" + std::to_string(member) +
                                 R"(,"matrixIds":)" + lineup + "}]";
        std::string reply = R"({"result":1,"data":{"bangPai":{"bangpai":{},"member":)" + list + "}}}";
        exchange(MyGroupController::kGroupMain, reply, [] { commands()->sendGetGroupMainMsg(); });
        // Written after the reply so that the test's number stands. It need not agree with the
        // posts in the list: a count of 2 works with no vice leader listed.
        guild()->getMyGroupInfo()->viceNum = vices;
    }
    // Hands back null for an id that is not in the list, and adds nothing to the scene in that
    // case.
    MyGroupPlayerInfoLayer* open(int uid = 7) {
        MyGroupPlayerInfoLayer* layer = MyGroupPlayerInfoLayer::create(uid);
        if (layer) engine::Director::getInstance()->getRunningScene()->addChild(layer);
        return layer;
    }
    void press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        // A hidden button fails here instead of being tapped. Either ASSERT leaves this helper
        // only, not the test.
        ASSERT_TRUE(button->isVisible());
        engine::tap(support::aimAt(button));
        frame();
    }
    // Turns the visible buttons into letters in the fixed order P, R, O, Z, F, so the expected
    // strings have to keep that order: "ROZ", not "OZR".
    static std::string visible(const tagUI_GroupPlayerInfo& ui) {
        std::string out;
        const std::pair<engine::ui::Button*, char> buttons[] = {
            {ui.btnPromote, 'P'}, {ui.btnReduce, 'R'}, {ui.btnOut, 'O'}, {ui.btnZhuanrang, 'Z'}, {ui.btnForm, 'F'}};
        for (const auto& [button, letter] : buttons) {
            if (button && button->isVisible()) out += letter;
        }
        return out;
    }
    // Compares addresses without dereferencing `layer`, so it may be asked after the pop-up has
    // removed itself.
    bool shown(const MyGroupPlayerInfoLayer* layer) const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (child == layer) return true;
        }
        return false;
    }
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
};

// Each pair of posts has its own set of buttons, and the player's own row is a case apart.
TEST_F(MyGroupPlayerInfoLayerTest, TheViewersPostDecidesTheButtons) {
    struct Case {
        int viewer, member;
        const char* visible;
    };
    // A leader may demote a vice leader or promote a member, and expel or hand over to both; a
    // vice leader may only expel a member. The remaining known pairs leave F alone, and a post of
    // 0 on either side hides nothing.
    const Case cases[] = {
        {1, 2, "ROZ"}, {1, 3, "POZ"}, {1, 0, "PROZF"},  // an unknown post keeps the layout's
        {2, 3, "O"},   {2, 1, "F"},   {2, 2, "F"},
        {3, 1, "F"},   {3, 3, "F"},   {0, 3, "PROZF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewer) + " on " + std::to_string(c.member));
        // The list has to be loaded again before each pop-up, because the posts come from it.
        members(c.viewer, c.member);
        MyGroupPlayerInfoLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(visible(layer->getUi()), c.visible);
        layer->removeFromParent();
    }
    // The own row: only the one button, and it closes.
    members(1, 3);
    MyGroupPlayerInfoLayer* own = open(500);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(visible(own->getUi()), "F");
    press(own->getUi().btnForm);
    frame();
    EXPECT_FALSE(shown(own));
}

TEST_F(MyGroupPlayerInfoLayerTest, TheMembersFiguresAndLineUp) {
    // The row is looked up with the last two digits of the id replaced by the stars: 4100105 with
    // 3 stars gives 4100103, and 4100207 with 2 stars gives 4100202, which the table lacks.
    members(1, 3, 0, R"([{"id":4100105,"stars":3},{"id":-1,"stars":0},{"id":4100207,"stars":2},)"
                     R"({"id":4100301,"stars":1}])",
            true);
    MyGroupPlayerInfoLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const tagUI_GroupPlayerInfo& ui = layer->getUi();
    EXPECT_EQ(ui.labPower->getString(), "12345");
    EXPECT_EQ(ui.labContribution->getString(), "77");
    EXPECT_EQ(ui.labJob->getString(), "Member");
    EXPECT_EQ(ui.labPlayerName->getString(), "Bo");
    EXPECT_EQ(ui.labLogin->getString(), "Online");
    EXPECT_EQ(ui.labLogin->getColor(), engine::Color3B(139, 231, 64));
    EXPECT_TRUE(ui.labLogin->getChildren().empty()) << "no outline while online";
    EXPECT_FALSE(ui.labPower->getChildren().empty()) << "outlined";
    // The panels are found by name under the root, numbered 0 to 5.
    const auto panel = [&](int n) {
        return support::widget<engine::ui::Widget>(ui.root, "Hero_Panel_" + std::to_string(n));
    };
    // 4100105 (row 4100103) in 0; -1 takes no panel; 4100207 has no row 4100202: 1 stays empty;
    // 4100301 in 2; frames in 3 to 5.
    EXPECT_EQ(panel(0)->getChildrenCount(), 1u);
    // The hero without a row still uses up its place, unlike the -1 entry, which is why the next
    // hero stands in panel 2.
    EXPECT_EQ(panel(1)->getChildrenCount(), 0u);
    EXPECT_EQ(panel(2)->getChildrenCount(), 1u);
    for (int n = 3; n < 6; ++n) EXPECT_EQ(panel(n)->getChildrenCount(), 1u) << n;
    EXPECT_FLOAT_EQ(panel(0)->getChildren()[0]->getScale(), 0.88f);
}

// create() must refuse an id outside the list and leave a log line naming it.
TEST_F(MyGroupPlayerInfoLayerTest, AnUnknownMemberOpensNoPopUp) {
    members(1, 3);
    EXPECT_EQ(open(42), nullptr);
    EXPECT_TRUE(logs.contains("member 42 is not in the guild's list"));
}

// The count of vice leaders is checked before sending: the test sets 2, so the promotion ends in a
// tip.
TEST_F(MyGroupPlayerInfoLayerTest, AppointingAThirdViceIsRefusedOnTheDevice) {
    members(1, 3, 2);
    MyGroupPlayerInfoLayer* layer = open();
    press(layer->getUi().btnPromote);
    EXPECT_EQ(support::takeTip(), "Two vices");
    // One more frame, so that a request sent by mistake would be counted.
    frame();
    EXPECT_EQ(sent(MyGroupController::kAppoint), 0u);
}

// Expelling goes through a question. Cancel has to leave the pop-up open and the server untouched;
// Ok sends the id, and the reply closes the pop-up and reloads the guild.
TEST_F(MyGroupPlayerInfoLayerTest, ExpellingAsksFirstAndTheReplyClosesThePopUp) {
    members(1, 3);
    MyGroupPlayerInfoLayer* layer = open();
    press(layer->getUi().btnOut);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* ask = support::popups().front();
    EXPECT_EQ(ask->getText(), "Expel?");
    ask->onBtnClicked(ask, TouchType::ENDED, CustomRetType::Cancel);
    // Thirty frames give a request that slipped past Cancel ample time to arrive before the zero
    // is checked.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(sent(MyGroupController::kExpel), 0u);
    EXPECT_TRUE(shown(layer));

    server.answer(MyGroupController::kExpel, R"({"result":1,"data":{}})");
    recorder.heard.clear();
    press(layer->getUi().btnOut);
    ask = support::popups().front();
    ask->onBtnClicked(ask, TouchType::ENDED, CustomRetType::Ok);
    // Taken before the wait for the expel reply, since the reload that reply sets off could
    // otherwise be part of the count already.
    const size_t asked = sent(MyGroupController::kGroupMain);
    ASSERT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kExpel); }));
    EXPECT_EQ(bodies(MyGroupController::kExpel).back(), support::parsed(R"({"id":7})"));
    EXPECT_EQ(support::takeTip(), "Expelled");
    ASSERT_TRUE(runUntil([&] { return sent(MyGroupController::kGroupMain) > asked; }));
    frame();
    EXPECT_FALSE(shown(layer));
}

// Promoting and demoting send the same command with the same body, so the text can come only from
// the post the member had before: 3 reads "Promoted", 2 reads "Demoted".
TEST_F(MyGroupPlayerInfoLayerTest, AppointAndHandOverRepliesTellByThePostBeforeTheChange) {
    struct Case {
        int member;
        int command;
        const char* told;
    };
    const Case cases[] = {{3, MyGroupController::kAppoint, "Promoted"},
                          {2, MyGroupController::kAppoint, "Demoted"},
                          {2, MyGroupController::kAbdicate, "Handed over"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        members(1, c.member);
        MyGroupPlayerInfoLayer* layer = open();
        server.answer(c.command, R"({"result":1,"data":{}})");
        recorder.heard.clear();
        // Handing over asks for confirmation first, while an appointment is sent straight from the
        // button.
        if (c.command == MyGroupController::kAbdicate) {
            press(layer->getUi().btnZhuanrang);
            ASSERT_FALSE(support::popups().empty());
            CustomPop* ask = support::popups().front();
            EXPECT_EQ(ask->getText(), "Hand over?");
            ask->onBtnClicked(ask, TouchType::ENDED, CustomRetType::Ok);
        } else {
            press(c.member == 3 ? layer->getUi().btnPromote : layer->getUi().btnReduce);
        }
        ASSERT_TRUE(runUntil([&] { return recorder.has(c.command); }));
        EXPECT_EQ(bodies(c.command).back(), support::parsed(R"({"id":7})"));
        frame();
        EXPECT_FALSE(shown(layer));
        // The pop-up for the member is gone and a message has taken its place; exactly one may be
        // left.
        ASSERT_EQ(support::popups().size(), 1u);
        CustomPop* told = support::popups().front();
        EXPECT_EQ(told->getText(), c.told);
        // Cleared before Ok, because members() already heard a guild reply in this case and the
        // wait below needs the one Ok asks for.
        recorder.heard.clear();
        told->onBtnClicked(told, TouchType::ENDED, CustomRetType::Ok);
        // The refresh is asked for, and answered before the next case.
        ASSERT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kGroupMain) && support::popups().empty(); }));
    }
}

// The pop-up must not depend on the guild's list once it is open: the push empties that list, and
// the promotion still has to send and report correctly.
TEST_F(MyGroupPlayerInfoLayerTest, APushThatEmptiesTheListLeavesThePopUpItsOwnRecord) {
    members(1, 3);
    MyGroupPlayerInfoLayer* layer = open();
    pushed(MyGroupController::kPush, R"({"result":1,"data":{"bangpaiId":0,"flag":2}})");
    EXPECT_TRUE(guild()->getAllPlayerInfo()->empty());
    server.answer(MyGroupController::kAppoint, R"({"result":1,"data":{}})");
    recorder.heard.clear();
    press(layer->getUi().btnPromote);
    ASSERT_TRUE(runUntil([&] { return recorder.has(MyGroupController::kAppoint); }));
    frame();
    ASSERT_EQ(support::popups().size(), 1u);
    // "Promoted" needs the member's former post 3, which by now is found only in the pop-up's own
    // record.
    EXPECT_EQ(support::popups().front()->getText(), "Promoted");
}

}  // namespace
