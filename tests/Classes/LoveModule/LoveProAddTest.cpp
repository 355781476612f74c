/*
 * Opens the attribute panel on a hero record held by LoveModel, taps its buttons and checks
 * labels, tips, dialogs and the requests that reach the loopback server. open() must parse the
 * record first, because the panel is created from the hero's id alone and takes the rest from the
 * models. Replies to an add or a reset are handed to LoveModel directly, and the open panel
 * redraws itself from the change.
 */
#include "Classes/Communication/LinkFixture.h"
#include "LoveWorld.h"

#include "DataCollection.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/Screens/LoveProAdd.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LoveLayouts.h"

#include <gtest/gtest.h>

namespace {

using namespace lovejson;
using TouchType = engine::ui::Widget::TouchEventType;

// The panel of hero 3101 at goodwill level 2 (attribute cap 2) over the loopback server:
// attack at level 1 (+50, next 20), hit points at 0, the first defence at 1 (+5%), the
// second at 0.
class LoveProAddTest : public linktest::LinkTest {
protected:
    LoveProAddTest() : tables(folder) {
        EXPECT_TRUE(support::writeLoveFiles(folder.packageRoot()));
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        Json::Value owned(Json::arrayValue);
        // The heroes must also be owned in HeroModel. Their own ids are derived from the template:
        // 3101 becomes 101.
        for (int templateId : {LoveTables::kFirst, LoveTables::kThird}) {
            Json::Value one;
            one["id"] = templateId - 3000;
            one["templateId"] = templateId;
            one["level"] = 10;
            owned.append(one);
        }
        HeroModel::getInstance()->initData(owned);
        connect();
        // Drops whatever connecting has recorded, so that waiting for one request means the
        // panel's first.
        server.clearRecords();
    }
    ~LoveProAddTest() override { DataCollection::clearData(); }

    // In these values the hundreds name the attribute and the rest is its level plus one: 102 is
    // attack at level 1, 103 attack at level 2 and 201 hit points at level 0.
    static Json::Value love(int friendShip, int type1 = 102, int type2 = 201, int type3 = 302, int type4 = 401,
                            int petId = LoveTables::kFirst) {
        Json::Value out = hero(petId, 2, 0, friendShip);
        out["type1"] = type1;
        out["type2"] = type2;
        out["type3"] = type3;
        out["type4"] = type4;
        return out;
    }
    // The list is replaced by this one record, so a panel opened earlier no longer finds its hero
    // in the model.
    LoveProAdd* open(const Json::Value& record) {
        LoveModel::getInstance()->parseHeroListInfoData(heroList({record}));
        LoveProAdd* panel = support::present(LoveProAdd::create(reply::toInt(record, "petId")), "LoveProAdd");
        engine::Director::getInstance()->getRunningScene()->addChild(panel, 2);
        frame();
        return panel;
    }
    // Calls the panel's handler directly, which works wherever the button is and whatever covers
    // it.
    static void tap(LoveProAdd* panel, engine::ui::Widget* button) {
        panel->onBtnNotify(button, TouchType::BEGAN);
        panel->onBtnNotify(button, TouchType::ENDED);
    }
    // A missing label reads as "?", so the comparison fails with a message instead of crashing the
    // run.
    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "?"; }
    static engine::ui::Text* find(LoveProAdd* panel, const char* name) {
        return support::widget<engine::ui::Text>(panel->ui().root, name);
    }
    // The floating gains on the panel's body: their "name" and "add".
    static std::vector<std::string> gains(LoveProAdd* panel) {
        std::vector<std::string> out;
        for (engine::Node* node : panel->ui().body->getChildren()) {
            auto* gain = dynamic_cast<engine::ui::Layout*>(node);
            // The body has other children too; just the layouts with this name are gains.
            if (gain == nullptr || gain->getName() != "UIAtrributeAdd") continue;
            out.push_back(text(support::widget<engine::ui::Text>(gain, "name")) + " " +
                          text(support::widget<engine::ui::Text>(gain, "add")));
        }
        return out;
    }
    std::vector<std::string> sent(int command) const { return support::textsOf(server, command); }
    // Whether the not-enough-gold dialog shows, taking it away.
    static bool takeGoldTips() {
        for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (dynamic_cast<CustomGoldTips*>(node) == nullptr) continue;
            // Removing the dialog changes the scene's children, so the loop must end here and not
            // step on.
            node->removeFromParent();
            return true;
        }
        return false;
    }

    TableFolder folder;
    LoveTables tables;
};

TEST_F(LoveProAddTest, ShowsTheHeroBonusesLevelsCostsAndCaps) {
    LoveProAdd* panel = open(love(35, 103));
    ASSERT_NE(panel, nullptr);
    const LoveProAdd::Ui& ui = panel->ui();
    EXPECT_EQ(text(ui.name), "Ayla");
    EXPECT_EQ(text(ui.tips), "Sworn blade");
    EXPECT_EQ(text(ui.atk), "Attack");
    EXPECT_EQ(ui.position->getTextureName(), "Image/Icon/global/img_shuxing1_fang.png");
    EXPECT_EQ(text(ui.friendShip), "35");
    // The bonus is the total up to the level: 50 for the first plus 70 for the second. The
    // floating gain shows the last step alone.
    EXPECT_EQ(text(ui.bonus[0]), "+120");
    EXPECT_EQ(text(ui.bonus[1]), "+0");
    EXPECT_EQ(text(ui.bonus[2]), "+5%");
    EXPECT_EQ(text(ui.bonus[3]), "+0%");
    EXPECT_EQ(text(ui.rows[0].level), "2/2");
    EXPECT_FALSE(ui.rows[0].cost->isVisible()) << "at the cap";
    EXPECT_TRUE(ui.rows[0].max->isVisible());
    // Below the cap the cost is shown, 10 for the first level of hit points, and the cap label is
    // hidden.
    EXPECT_EQ(text(ui.rows[1].level), "0/2");
    EXPECT_TRUE(ui.rows[1].cost->isVisible());
    EXPECT_EQ(text(ui.rows[1].cost), "10");
    EXPECT_FALSE(ui.rows[1].max->isVisible());

    // Job type 5 keeps the layout's emblem; attack type 1 names attack.
    LoveProAdd* other = open(love(0, 101, 201, 301, 401, LoveTables::kThird));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->ui().position->getTextureName(), "Image/UIqingyuan/plain.png");
}

TEST_F(LoveProAddTest, EnteringOffersThePanelToTheTutorialOnTheNextFrame) {
    LoveModel::getInstance()->parseHeroListInfoData(heroList({love(0)}));
    // Created here and not through open(), because open() runs a frame and the entry scheduled for
    // the next frame would already be gone.
    LoveProAdd* panel = LoveProAdd::create(LoveTables::kFirst);
    ASSERT_NE(panel, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(panel, 2);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(GuideManager::kNextFrameKey,
                                                                             GuideManager::getInstance()));
}

TEST_F(LoveProAddTest, AnAddNeedsTheCostAndRoomBelowTheCap) {
    struct Case {
        int friendShip;
        int type1;
        const char* tip;
        bool sent;
    };
    // The second attack level costs 20, so 20 is just enough and 19 is not. In the last row 30
    // would cover that cost, but the attribute already stands at its cap of 2.
    const Case cases[] = {
        {20, 102, "", true}, {19, 102, "Too little friendship", false}, {30, 103, "At the cap", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendShip);
        // Starts the count again, so the wait below cannot be met by a request of an earlier case.
        server.clearRecords();
        LoveProAdd* panel = open(love(c.friendShip, c.type1));
        ASSERT_NE(panel, nullptr);
        tap(panel, panel->ui().rows[0].add);
        EXPECT_EQ(support::takeTip(), c.tip);
        if (c.sent) {
            ASSERT_TRUE(waitForRequests(1));
            // The type in the body counts from 1, so row 0 sends 1.
            EXPECT_EQ(sent(15013), (std::vector<std::string>{R"({"petId":3101,"type":1})"}));
        } else {
            // Gives an unwanted request time to arrive before its absence is checked.
            advance(0.1f);
            EXPECT_TRUE(sent(15013).empty());
        }
        panel->removeFromParent();
    }
}

TEST_F(LoveProAddTest, AResetAsksTheTablePriceAndNeedsTheGold) {
    // All four attributes are at level 0, so the tap ends in a tip and no question is asked.
    LoveProAdd* bare = open(love(0, 101, 201, 301, 401));
    ASSERT_NE(bare, nullptr);
    tap(bare, bare->ui().reset);
    EXPECT_EQ(support::takeTip(), "Nothing to reset");
    EXPECT_TRUE(support::popups().empty());
    bare->removeFromParent();

    LoveProAdd* panel = open(love(0));
    ASSERT_NE(panel, nullptr);
    // The price is 50. The pass with 49 comes first and must send nothing, so exactly one request
    // is on record after both.
    for (int gold : {49, 50}) {
        SCOPED_TRACE(gold);
        MainModel::getInstance()->getMainParam()->gold = gold;
        tap(panel, panel->ui().reset);
        ASSERT_EQ(support::popups().size(), 1u);
        CustomPop* pop = support::popups()[0];
        EXPECT_EQ(pop->getText(), "Reset for 50 gold?");
        pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
        frame();
        frame();
        // Also takes the dialog away, so the pass with 50 cannot find the one left by 49.
        EXPECT_EQ(takeGoldTips(), gold < 50);
    }
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(sent(15014), (std::vector<std::string>{R"({"petId":3101})"}));
}

TEST_F(LoveProAddTest, AnAddReplyRedrawsAndFloatsTheLastKindsGainAResetOnlyRedraws) {
    LoveProAdd* panel = open(love(60));
    ASSERT_NE(panel, nullptr);
    // The reply does not say which attribute was raised; the panel remembers it from this tap,
    // which is why the tap has to come before the parse.
    tap(panel, panel->ui().rows[2].add);
    Json::Value raised;
    // The first defence goes from 302 to 303, from +5% to +7%, so a gain of 2% floats.
    raised["qingyuan"] = love(40, 102, 201, 303);
    LoveModel::getInstance()->parseAddAttribute(raised);
    EXPECT_EQ(text(panel->ui().bonus[2]), "+7%");
    EXPECT_EQ(text(panel->ui().friendShip), "40");
    EXPECT_EQ(gains(panel), (std::vector<std::string>{"Guard +2%"}));

    // Tapping another row switches the remembered kind. No time has passed since the first gain,
    // so both float together.
    tap(panel, panel->ui().rows[0].add);
    raised["qingyuan"] = love(20, 103, 201, 303);
    LoveModel::getInstance()->parseAddAttribute(raised);
    EXPECT_EQ(gains(panel), (std::vector<std::string>{"Guard +2%", "Attack +70"}));
    advance(1.5f);
    EXPECT_TRUE(gains(panel).empty()) << "each gain floats 1.4 s";

    // Attack falls from 120 to 0 here, but a reset floats nothing, even though an add was the last
    // thing tapped.
    Json::Value reset;
    reset["qingyuan"] = love(90, 101, 201, 301, 401);
    LoveModel::getInstance()->parseResetAttribute(reset);
    EXPECT_EQ(text(panel->ui().bonus[0]), "+0");
    EXPECT_EQ(text(panel->ui().friendShip), "90");
    EXPECT_TRUE(gains(panel).empty());
}

}  // namespace
