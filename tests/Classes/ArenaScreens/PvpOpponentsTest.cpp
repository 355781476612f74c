/*
 * Opens the arena with a scripted opponent list and checks what the table, its cells and the
 * touches on them do. A generated JSON reply is served, the layer opens and waits for its table,
 * and the tests then call the layer's handlers directly and read labels, pop-ups, scenes and sent
 * requests. Test and layer share PvpModel, the hero store and FightController, so the player's id
 * and heroes are set before a layer opens. Expected values follow from the generator: index i has
 * rank i + 1, power 9000 - i and, except for the own row, id 601 + i.
 */
#include "ArenaModule/Screens/PvpAddLayer.h"
#include "Classes/ArenaScreens/PvpWorld.h"
#include "FightModule/FightController.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FormationModule/FormationController.h"
#include "HeroModule/HeroNotice.h"
#include "HeroModule/HeroParam.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Outlines.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Lies below 601, so it never equals a generated opponent id.
constexpr int kMe = 500;
constexpr float kRow = 90;  // five rows in the view

// The opponent table: `count` entries ranked 1.. with ids 601.., the player himself at
// position `own` (none when negative), the Blade as portrait, line-ups of two heroes.
std::string playerList(int count, int own) {
    // With count 12 and own 9, index 9 gets id 500 in place of 610 but keeps rank 10 and power
    // 8991. The comma goes before each entry but the first, so a count of 0 still gives a valid
    // empty array.
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += ",";
        const int id = i == own ? kMe : 601 + i;
        list += R"({"resID":2001,"name":"P)" + std::to_string(i + 1) + R"(","level":)" + std::to_string(30 + i) +
                R"(,"atk":)" + std::to_string(9000 - i) + R"(,"pvporder":)" + std::to_string(i + 1) +
                R"(,"id":)" + std::to_string(id) + R"(,"matrixIds":[{"id":200101,"stars":3},{"id":200201,"stars":2}]})";
    }
    return list + "]";
}

class PvpOpponentsTest : public PvpWorld {
protected:
    PvpOpponentsTest() {
        // The spaces at the end of 20220 and the start of 20221 matter, since the rank number goes
        // between them: 12 gives "Reach rank 12 first". The table is written before resetAll, so
        // that texts loaded afterwards come from it.
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Lord\n20219,Buy more?\n20220,Reach rank \n20221, first\n");
        DataManager::getInstance()->resetAll();
        // Must equal the id that playerList puts at the own position, or no row would count as the
        // player's.
        MainModel::getInstance()->getMainParam()->id = kMe;
        // The order matters: the upload test takes the main hero at index 0 and the Blade at index
        // 1.
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, 10), HeroData::hero(78, HeroData::kBlade, 10, 4, 2, 3, 700)}));
    }
    // The controller would outlive the test, and the state of a fight started in one test would
    // reach the next.
    ~PvpOpponentsTest() override { FightController::destroyInstance(); }

    PvpLayer* openList(int count, int own, int rank = 12, int left = 5) {
        // The player's rank and the challenges left are given apart from the list, so rank 12 can
        // go with an own row at index 9 that says rank 10.
        PvpLayer* layer = openWith(rank, left, true, playerList(count, own));
        const bool shown = runUntil([&] { return layer->tableView() != nullptr; });
        // A fatal ASSERT can't be used in a function that returns a value, so a missing table is
        // reported here and the layer is still returned.
        EXPECT_TRUE(shown);
        return layer;
    }
    template <class W>
    static W* in(engine::ext::TableViewCell* cell, const char* name) {
        return support::widget<W>(cell, name);
    }
    static engine::ext::TableViewCell* cell(PvpLayer* layer, ssize_t index) {
        return layer->tableView()->cellAtIndex(index);
    }
    static void fightAt(PvpLayer* layer, ssize_t index) {
        // An index outside the list throws here. The entry is copied, so the handler's argument
        // doesn't change if the model's list does.
        const PVP_PLAYER_DATA enemy = PvpModel::getInstance()->getPlayerVec().at(static_cast<size_t>(index));
        layer->onBtnSendFight(nullptr, TouchType::ENDED, enemy);
    }
    // Gives null both when the cell has no hero panel and when its imgHero child is of another
    // type.
    static UIToolHeader* portraitOf(engine::ext::TableViewCell* row) {
        auto* panel = in<engine::ui::Layout>(row, "Panel_hero");
        return panel != nullptr ? dynamic_cast<UIToolHeader*>(panel->getChildByName("imgHero")) : nullptr;
    }
    static LayerCommFormation* formationShown() {
        // Searches the scene's direct children, so a pop-up placed inside the arena layer would
        // not be found.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* pop = dynamic_cast<LayerCommFormation*>(child)) return pop;
        }
        return nullptr;
    }
};

TEST_F(PvpOpponentsTest, TheTableOpensWithTheOwnRowInSight) {
    struct Case {
        int count;
        int own;
        int firstShown;  // the row at the top of the view
    };
    // Only the first case scrolls: an own row at 3 already fits, -1 means no own row, and three
    // rows are shorter than the view.
    for (const Case& c : {Case{12, 9, 5}, Case{12, 3, 0}, Case{12, -1, 0}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.own);
        PvpLayer* layer = openList(c.count, c.own);
        engine::ext::TableView* table = layer->tableView();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getViewSize(), engine::Size(560, 450));
        // The offset that shows row 0 at the top. Twelve rows make 1080, so it is 450 - 1080 =
        // -630; with the own row at 9 the table moves five rows on to -180, and rows 5 to 9 fill
        // the view.
        const float top = table->getViewSize().height - table->getContentSize().height;
        EXPECT_FLOAT_EQ(table->getContentOffset().y, top + c.firstShown * kRow);
        EXPECT_NE(cell(layer, c.firstShown), nullptr);
        // Five full rows fit, and one more may be cut by the edge.
        EXPECT_LE(table->getVisibleCells().size(), 6u) << "only the visible cells exist";
        ASSERT_NE(layer->playerScrollBar(), nullptr);
        recorder.heard.clear();
    }
}

TEST_F(PvpOpponentsTest, CellsShowBadgesByRowAndTheOwnPowerWithoutFight) {
    // The own row sits at index 1, inside the top three, so one row shows both the badge and the
    // replaced power.
    PvpLayer* layer = openList(12, 1);
    for (ssize_t index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        engine::ext::TableViewCell* row = cell(layer, index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(in<engine::ui::ImageView>(row, "Image_rank")->getTextureName(),
                  "Image/Icon/global/img_" + std::to_string(index + 1) + "ming.png");
        EXPECT_FALSE(in<engine::ui::Text>(row, "Label_rank_2")->isVisible());
    }
    engine::ext::TableViewCell* fourth = cell(layer, 3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(in<engine::ui::ImageView>(fourth, "Image_rank")->getTextureName(), "Image/Icon/global/img_4ming.png");
    EXPECT_EQ(in<engine::ui::Text>(fourth, "Label_rank_2")->getString(), "4");
    EXPECT_TRUE(in<engine::ui::Button>(fourth, "Button_fight")->isVisible());
    EXPECT_EQ(in<engine::ui::Text>(fourth, "Label_force")->getString(), "8997");
    EXPECT_EQ(in<engine::ui::Text>(fourth, "Label_name")->getString(), "P4");

    engine::ext::TableViewCell* own = cell(layer, 1);
    EXPECT_FALSE(in<engine::ui::Button>(own, "Button_fight")->isVisible());
    // The reply gives 9000 - 1 = 8999 for this row, but the player's own power is taken from the
    // hero store.
    EXPECT_EQ(in<engine::ui::Text>(own, "Label_force")->getString(),
              std::to_string(HeroData::store()->getTotalFighting()));
    ASSERT_NE(portraitOf(own), nullptr);
    EXPECT_EQ(portraitOf(own)->getToolId(), 2001);
}

// A recycled row outlines the new entry's texts only, wherever the table scrolls; so does
// the player's own card.
TEST_F(PvpOpponentsTest, RecycledRowsAndTheOwnCardOutlineTheTextsTheyShow) {
    PvpLayer* layer = openList(12, 9);
    engine::ext::TableView* table = layer->tableView();
    ASSERT_NE(table, nullptr);
    // A failed ASSERT ends this lambda and not the test, so the other scroll positions are still
    // checked.
    const auto checkRows = [&] {
        ASSERT_FALSE(table->getVisibleCells().empty());
        for (engine::ext::TableViewCell* row : table->getVisibleCells()) {
            SCOPED_TRACE(row->getIdx());
            const auto& entry = PvpModel::getInstance()->getPlayerVec().at(static_cast<size_t>(row->getIdx()));
            auto* name = in<engine::ui::Text>(row, "Label_name");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->getString(), entry.name);
            EXPECT_TRUE(support::outlinedWithItsText(name));
            EXPECT_TRUE(support::outlinedWithItsText(in<engine::ui::Text>(row, "Label_force")));
            auto* rank = in<engine::ui::Text>(row, "Label_rank_2");
            ASSERT_NE(rank, nullptr);
            // Rows with a badge for the top three hide this label, so its outline doesn't count
            // there.
            if (rank->isVisible()) {
                EXPECT_TRUE(support::outlinedWithItsText(rank));
            }
        }
    };
    checkRows();
    const float top = table->getViewSize().height - table->getContentSize().height;
    // The offsets are -630, -360 and 0: the start, a middle stretch and the end, as 12 - 5 = 7
    // rows is the furthest scroll. The table opened five rows down, so each step changes the
    // entries in view.
    for (float rows : {0.0f, 3.0f, 7.0f}) {
        SCOPED_TRACE(rows);
        table->setContentOffset(engine::Vec2(0, top + rows * kRow));
        checkRows();
    }
    for (engine::ui::Text* label : {layer->ui().energy, layer->ui().rankNumber, layer->ui().force, layer->ui().honor}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->getName());
        EXPECT_TRUE(support::outlinedWithItsText(label));
    }
}

TEST_F(PvpOpponentsTest, APortraitShowsThatLineUpAndAStaleIndexNothing) {
    PvpLayer* layer = openList(12, 1);
    layer->onBtnViewPlayerLine(nullptr, TouchType::ENDED, 3, true);
    ASSERT_NE(formationShown(), nullptr);
    // Removed so that the second search can't find this first pop-up.
    formationShown()->removeFromParent();

    // A newer reply with fewer players before the touch of a row drawn earlier.
    PvpModel::getInstance()->getPlayerVec().resize(2);
    // Index 3 now lies past the end of a list of two, and the touch must open nothing.
    layer->onBtnViewPlayerLine(nullptr, TouchType::ENDED, 3, true);
    EXPECT_EQ(formationShown(), nullptr);
}

TEST_F(PvpOpponentsTest, NoChallengeLeftAsksToBuy) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Rank 12 passes the top-three rule and index 4 is outside the top three, so the zero
        // count is the reason for the pop-up.
        PvpLayer* layer = openList(12, 9, 12, 0);
        fightAt(layer, 4);
        std::vector<CustomPop*> pops = support::popups();
        ASSERT_EQ(pops.size(), 1u);
        pops[0]->onBtnClicked(nullptr, TouchType::ENDED, ok ? CustomRetType::Ok : CustomRetType::Cancel);
        bool purchase = false;
        for (engine::Node* child : layer->getChildren()) purchase = purchase || dynamic_cast<PvpAddLayer*>(child);
        EXPECT_EQ(purchase, ok);
        recorder.heard.clear();
    }
    // Read after both answers: neither of them may send the fight itself.
    EXPECT_TRUE(support::bodiesOf(server, FightController::kPvpFight).empty());
}

TEST_F(PvpOpponentsTest, TheTopThreeTakeChallengesFromRankTwelve) {
    // Rank 13 is refused and 12 is allowed, which pins the limit from both sides. Index 2 is rank
    // 3, the last place the rule covers.
    PvpLayer* layer = openList(12, 9, 13);
    fightAt(layer, 2);
    std::vector<CustomPop*> pops = support::popups();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->getText(), "Reach rank 12 first");

    recorder.heard.clear();
    layer = openList(12, 9, 12);
    fightAt(layer, 2);
    frame();
    auto* loading = dynamic_cast<SceneFightLoading*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(loading, nullptr) << "the arena is replaced";
    EXPECT_EQ(static_cast<int>(loading->getFightType()), 3);
    EXPECT_EQ(loading->getFightId(), -1);
    // The request may leave after the scene has changed, so wait for it; reading element 0 of an
    // empty list would throw.
    ASSERT_TRUE(runUntil([&] { return !support::bodiesOf(server, FightController::kPvpFight).empty(); }));
    const Json::Value sent = support::bodiesOf(server, FightController::kPvpFight).at(0);
    // Index 2 gives id 601 + 2 = 603 and order 2 + 1 = 3, while 12 is the rank the layer was
    // opened with.
    EXPECT_EQ(sent["enemyId"].asInt(), 603);
    EXPECT_EQ(sent["enemyOrderNum"].asInt(), 3);
    EXPECT_EQ(sent["myOrderNum"].asInt(), 12);
    EXPECT_EQ(PvpModel::getInstance()->getFightEnemy().id, 603);
    EXPECT_EQ(PvpModel::getInstance()->getPvpCount(), 5) << "the count is the server's to lower";
}

TEST_F(PvpOpponentsTest, AnUploadedLineUpRewritesTheOwnEntry) {
    PvpLayer* layer = openList(12, 1);
    HeroParam* blade = HeroData::store()->getHeroList().at(1);
    // Places count from 1 in battleflag and from 0 in the line-up, so flag 2 fills lineUp[1].
    blade->battleflag = 2;
    // Set so that the total power follows the changed hero, and the labels must be written again
    // to match it.
    blade->battlePower = 1234;
    HeroData::store()->getHeroList().at(0)->battleflag = 5;  // past the entry's two places
    // The hero store tells its observers once the upload's reply is applied.
    noticeHeroCommand(FormationController::kPushFormation);
    const std::vector<matrixData>& lineUp = PvpModel::getInstance()->getPlayerVec().at(1).matrixIds;
    ASSERT_EQ(lineUp.size(), 2u);
    // No hero holds place 1, so it is emptied to -1 and 0 and doesn't keep the reply's 200101.
    // Flag 5 is passed over and doesn't lengthen the line-up.
    EXPECT_EQ(lineUp[0].id, -1);
    EXPECT_EQ(lineUp[0].stars, 0);
    // The entry's id is the hero's id times 100 plus advLvl, the same form as 2001 * 100 + 1 =
    // 200101.
    EXPECT_EQ(lineUp[1].id, HeroData::kBlade * 100 + blade->advLvl);
    EXPECT_EQ(lineUp[1].stars, blade->stars);
    const std::string power = std::to_string(HeroData::store()->getTotalFighting());
    // One notice must refresh both places that show the power, the player's card and the own row.
    EXPECT_EQ(layer->ui().force->getString(), power);
    EXPECT_EQ(in<engine::ui::Text>(cell(layer, 1), "Label_force")->getString(), power);
}

}  // namespace
