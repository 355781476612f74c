/*
 * Checks what the refinery controller sends for a refining order and what a reply does to the
 * player record, the items and the observers. Each test scripts or pushes a reply on the loopback
 * server, calls the controller without any screen, and waits for the refinery's own notice, which
 * comes last. One observer sits on both models and keeps their notices in a single list, so that
 * their order can be compared.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/Refinery/RefineryWorld.h"
#include "DataCollection.h"
#include "Refinery/RefineryController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// What the player record and the refinery told, in order: "main" or "refinery:<id>".
struct Notices : Observer {
    // The data pointer is read as an int only for kCommandRefused, where it carries the number of
    // the refused command. For other ids nothing is assumed about it.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        if (notice->source == MainModel::getInstance()) {
            heard.push_back("main:" + std::to_string(notice->id));
        } else {
            const bool refused = notice->id == RefineryController::kCommandRefused;
            heard.push_back("refinery:" + std::to_string(notice->id) +
                            (refused ? "/" + std::to_string(*static_cast<int*>(notice->data)) : ""));
        }
    }
    std::vector<std::string> heard;
};

class RefineryCommandsTest : public LinkTest {
protected:
    RefineryCommandsTest() : world(tables) {
        // Item 10 is a stack of 5 of template 501 and item 20 a stack of 45 of template 601.
        // Replies name items by these ids, while requests name them by template.
        RefineryTables::hold({RefineryTables::item(10, 501, 5), RefineryTables::item(20, 601, 45)});
        player()->hunTiandan = 10;
        player()->jiuZhuandan = 20;
        MainModel::getInstance()->addObserver(&notices);
        RefineryModel::getInstance()->addObserver(&notices);
    }
    ~RefineryCommandsTest() override {
        MainModel::getInstance()->removeObserver(&notices);
        RefineryModel::getInstance()->removeObserver(&notices);
    }
    static MainParam* player() { return MainModel::getInstance()->getMainParam(); }
    static int held(int templateId) { return ToolModel::getInstance()->searchNumByTemplateId(templateId); }
    bool refineryHeard() const {
        for (const std::string& h : notices.heard) {
            // rfind with position 0 matches only at the start of the text, so this asks for a
            // prefix.
            if (h.rfind("refinery:", 0) == 0) return true;
        }
        return false;
    }

    TableFolder tables;
    RefineryTables world;
    Notices notices;
};

TEST_F(RefineryCommandsTest, TwoSlotsOfOneTemplateSendTwoEntries) {
    connect();
    // The two piles of 601 stay separate entries of 20 and 5 in slot order; they are not added up
    // to 25. The third number of each pile is not sent.
    RefineryController::refiney({{601, 20, 0}, {601, 5, 1}, {501, 3, 2}});
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(support::bodiesOf(server, 12010),
              (std::vector<Json::Value>{support::parsed(R"({"itemList":[{"itemId":601,"amount":20},)"
                                                        R"({"itemId":601,"amount":5},{"itemId":501,"amount":3}]})")}));
}

// The refinery may be closed when the reply comes: the spent items and the pay follow all
// the same.
TEST_F(RefineryCommandsTest, AReplyWritesTheTotalsThenTellsThePlayerAndTheRefinery) {
    // The reply carries totals: "U" sets item 20 to a stack of 20, which is 45 less the 25
    // refined, and "D" removes item 10.
    server.answer(12010, R"({"result":1,"data":{"hunTiandan":15,"jiuZhuandan":29,)"
                         R"("itemList":[{"id":20,"templateId":601,"stack":20,"stat":"U"},{"id":10,"stat":"D"}]}})");
    connect();
    RefineryController::refiney({{601, 25, 0}, {501, 5, 1}});
    ASSERT_TRUE(runUntil([&] { return refineryHeard(); }));
    EXPECT_EQ(player()->hunTiandan, 15);
    EXPECT_EQ(player()->jiuZhuandan, 29);
    EXPECT_EQ(held(601), 20);
    EXPECT_EQ(held(501), 0);
    // The player's notice has to come before the refinery's, so that whoever hears the refinery
    // finds the record already updated.
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"main:-1", "refinery:0"}));
}

TEST_F(RefineryCommandsTest, ARefusalLeavesTheCurrenciesAndItemsAndIsTold) {
    // The refusal carries data on purpose. Were it applied, the currency would be 99 and item 10
    // gone.
    server.answer(12010, R"({"result":3,"msg":"Furnace cold","data":{"hunTiandan":99,)"
                         R"("itemList":[{"id":10,"stat":"D"}]}})");
    connect();
    RefineryController::refiney({{501, 5, 0}});
    ASSERT_TRUE(runUntil([&] { return refineryHeard(); }));
    EXPECT_EQ(linktest::popups().at(0)->getText(), "Furnace cold");
    EXPECT_EQ(player()->hunTiandan, 10);
    EXPECT_EQ(held(501), 5);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"refinery:19999/12010"}));
}

TEST_F(RefineryCommandsTest, TheLogoutDropsTheListener) {
    connect();
    RefineryController::refiney({{501, 5, 0}});
    // The observers come off before clearData(), which drops the refinery model they are
    // registered on.
    MainModel::getInstance()->removeObserver(&notices);
    RefineryModel::getInstance()->removeObserver(&notices);
    DataCollection::clearData();
    server.push(12010, R"({"result":1,"data":{"hunTiandan":15,"jiuZhuandan":29}})");
    // The recorder proves that the pushed reply did arrive, so the unchanged record is not just a
    // matter of timing. existingInstance() is used because getInstance() could make a new
    // instance.
    ASSERT_TRUE(runUntil([&] { return recorder.has(12010); }));
    EXPECT_EQ(RefineryModel::existingInstance(), nullptr);
    EXPECT_EQ(RefineryController::existingInstance(), nullptr);
    EXPECT_EQ(player()->hunTiandan, 0);
}

}  // namespace
