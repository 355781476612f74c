/*
 * Runs the reward preview and the ranking popup on the running scene and reads back their rows,
 * positions, labels and scroll bars. The fixture rewrites the tables that the popups depend on,
 * drops the loaded table data and parses the tower floors again, so a popup has to be created
 * after that. Ranking tests register a reply with the loopback server first, then open the popup
 * and run frames until the reply has filled it. The preview takes its floors from the tables, so
 * it can be checked as soon as it is open.
 */
#include "TowerWorld.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "TowerModule/Screens/LayerTrailRewardPreview.h"
#include "TowerModule/Screens/RankNode.h"
#include "TowerModule/Screens/RewardPreviewNode.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "engine/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/TowerLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using support::TowerPopupGeometry;

// The tower's reward preview and the ranking on the running scene.
class TowerPopupsTest : public TowerWorld {
protected:
    // The records are cleared after connecting, so that bodies() later shows what the popups sent
    // and not the traffic of the connection itself.
    TowerPopupsTest() {
        connect();
        server.clearRecords();
        EXPECT_TRUE(support::writeTowerLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1\n2002,Bow,802,4,1,1,4,-1,-1\n"
                                 "2003,Axe,803,4,1,1,4,-1,-1\n");
        // The spaces inside the texts matter, because titles are joined from them: "Floor " + 1 +
        // " rewards" gives "Floor 1 rewards".
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10110,Floor \n20331, rewards\n20057, F\n");
        // Loaded tables are dropped before parsing; otherwise the parse could still see the tables
        // that the TowerWorld constructor put in place.
        DataManager::destroyInstance();
        TowerController::parseTowerLocalInfo();
    }
    // Tower floors 1 to `count`, each giving the items of `rewards` (empty: "-1").
    void floors(int count, const std::string& rewards) {
        std::string rows = "id,name,type,enterLv,des,rewardShow,bossShow,coin,exp\n";
        for (int floor = 1; floor <= count; ++floor) {
            // The rewards are quoted because they contain commas themselves. Floor 1 with "2001,1"
            // becomes the row 200001,F,1,1,Win,"2001,1",501,1,1.
            rows += std::to_string(200000 + floor) + ",F,1,1,Win,\"" + rewards + "\",501,1,1\n";
        }
        folder.writePackageTable(DATA_BARRIER, rows);
        DataManager::destroyInstance();
        // The constructor has already parsed the three floors of TowerWorld's table, so the
        // model's floor info is emptied before the new rows are parsed.
        model()->updateTowerFloorInfo({});
        TowerController::parseTowerLocalInfo();
    }
    template <class T>
    static T* open(T* popup) {
        engine::Director::getInstance()->getRunningScene()->addChild(popup);
        return popup;
    }
    // A 14019 reply of `count` players, the first three at the top.
    static std::string rankingReply(int count, int orderNum) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            if (i > 0) list += ",";
            // A raw string ends at the bracket and quote, so the bracket after P is not part of
            // the text: entry 0 gets the nickname "P0", entry 1 "P1". The nickname is what tells
            // the entries apart.
            list += R"({"petResId":41001,"totalAtk":900,"nickname":"P)" + std::to_string(i) +
                    R"(","topId":30,"vipLevel":2,"group":"G","matrixIds":[]})";
        }
        return ok(R"({"orderNum":)" + std::to_string(orderNum) + R"(,"topId":12,"orderList":[)" + list + "]}");
    }
    // Opens the tower ranking and returns it once its root is visible, which also happens for a
    // reply without players. The answer is registered before the popup opens, because opening it
    // sends the request.
    LayerTrailRanking* ranked(int count, int orderNum = 4) {
        server.answer(TowerController::kTowerRanking, rankingReply(count, orderNum));
        LayerTrailRanking* ranking =
            open(LayerTrailRanking::create(TOWER_TYPE_TOWER, LayerTrailRanking::R_WND_TYPE_RANKING));
        EXPECT_FALSE(ranking->getUi().pRoot->isVisible()) << "hidden until the reply";
        EXPECT_TRUE(runUntil([&] { return ranking->getUi().pRoot->isVisible(); }));
        return ranking;
    }
};

TEST_F(TowerPopupsTest, ThePreviewListsTheFloorsThatGiveItems) {
    LayerTrailRewardPreview* preview = open(LayerTrailRewardPreview::create());
    // Floors 1 and 3 of the tower world give items, floor 2 none.
    const auto& rows = preview->getRows();
    // The size is asserted, not just expected, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getTitle()->getString(), "Floor 1 rewards");
    EXPECT_EQ(rows[1]->getTitle()->getString(), "Floor 3 rewards");
    const engine::ui::ScrollView* view = preview->getUi().pScrollView;
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, TowerPopupGeometry::kPreviewViewHeight);
    // Rows go down in steps of 112, here from 418 to 306. Two rows need 224, which fits the view,
    // so the inner container keeps the view's height and the bar stays hidden.
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(40, 418));
    EXPECT_EQ(rows[1]->getPosition(), engine::Vec2(40, 306));
    EXPECT_FALSE(preview->getUi().pScrollBar->isVisible());
    // Floor 3 gives "2001,1|11002,30", but the item table written by this fixture holds 2001 to
    // 2003, so one of the two items is left.
    ASSERT_EQ(rows[1]->getItems().size(), 1u) << "item 11002 is not in the item table";
    EXPECT_EQ(rows[1]->getItems()[0]->getToolId(), 2001);
    EXPECT_FLOAT_EQ(rows[1]->getItems()[0]->getScale(), 0.8f);

    int sounds = 0;
    for (const auto& call : engine::AudioEngine::getInstance()->calls())
        sounds += call.path.find("tanchuang") != std::string::npos;
    EXPECT_EQ(sounds, 1);
    // Closing takes the popup off its parent, which drops the parent's hold on it. Without this
    // extra reference, the getParent() call after the frame could read a freed object.
    preview->retain();
    preview->onBtnClicked(nullptr, TouchType::ENDED, LayerTrailRewardPreview::UI_PREVIEW_WIDGET_CLOSE);
    EXPECT_NE(preview->getParent(), nullptr);
    frame();
    EXPECT_EQ(preview->getParent(), nullptr) << "closed on the next frame";
    preview->release();
}

TEST_F(TowerPopupsTest, ItemsStepAlongTheRowAndTheBarShowsFromFiveRows) {
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        // The rewards are given out of order (2003, 2001, 2002), so the ascending ids expected
        // below show that the row sorts them.
        floors(count, "2003,3|2001,1|2002,2");
        LayerTrailRewardPreview* preview = open(LayerTrailRewardPreview::create());
        ASSERT_EQ(preview->getRows().size(), static_cast<size_t>(count));
        EXPECT_EQ(preview->getUi().pScrollBar->isVisible(), count == 5);
        // Four rows need 448 and five need 560; the container grows past the view's height only
        // when the rows no longer fit.
        EXPECT_FLOAT_EQ(preview->getUi().pScrollView->getInnerContainerSize().height,
                        std::max(112.0f * static_cast<float>(count), TowerPopupGeometry::kPreviewViewHeight));
        const auto& items = preview->getRows()[0]->getItems();
        ASSERT_EQ(items.size(), 3u);
        // Items step right by 105: 220, 325, 430.
        const float xs[] = {220, 325, 430};
        const int ids[] = {2001, 2002, 2003};
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(items[k]->getPosition(), engine::Vec2(xs[k], 20));
            EXPECT_EQ(items[k]->getToolId(), ids[k]) << "ascending item id";
        }
        // Takes the popup off the scene, so that the second count is checked without the first
        // popup beneath it.
        preview->removeFromParent();
    }
}

TEST_F(TowerPopupsTest, TheRankingFillsFromTheReplyWithRowsFromTheTop) {
    LayerTrailRanking* ranking = ranked(3, -1);
    // One request with an empty body: the popup asks once and sends no parameters.
    EXPECT_EQ(bodies(TowerController::kTowerRanking), (std::vector<std::string>{""}));
    EXPECT_EQ(ranking->getUi().pLabRanking->getString(), "0") << "a negative rank shows 0";
    const auto& rows = ranking->getRows();
    ASSERT_EQ(rows.size(), 3u);
    // Ranking rows are 90 apart and the first entry has the highest position.
    const float ys[] = {320, 230, 140};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->getPosition(), engine::Vec2(50, ys[i]));
    EXPECT_FLOAT_EQ(ranking->getUi().pScrollView->getInnerContainerSize().height,
                    TowerPopupGeometry::kRankingViewHeight);
    EXPECT_FALSE(ranking->getUi().pScrollBar->isVisible());

    // The line-up layer loads its layout from this file, so the file has to exist before the click
    // that creates the layer.
    ASSERT_TRUE(
        support::writeLayout(folder.packageRoot() + LayerCommFormation::kLayoutFile, support::formationLayout()));
    ranking->onRankingNodeClicked(0);
    bool opened = false;
    for (engine::Node* child : ranking->getChildren()) opened = opened || dynamic_cast<LayerCommFormation*>(child);
    EXPECT_TRUE(opened) << "the first player's line-up";
    // Counted after the first line-up has opened. With three entries the valid positions are 0 to
    // 2, so 3 is just past the end and -1 just before the start.
    const size_t children = ranking->getChildren().size();
    ranking->onRankingNodeClicked(3);
    ranking->onRankingNodeClicked(-1);
    EXPECT_EQ(ranking->getChildren().size(), children) << "positions outside the kept ranking open nothing";
}

TEST_F(TowerPopupsTest, TheBarShowsAboveFiveEntries) {
    for (int count : {5, 6}) {
        SCOPED_TRACE(count);
        LayerTrailRanking* ranking = ranked(count);
        EXPECT_EQ(ranking->getUi().pScrollBar->isVisible(), count == 6);
        EXPECT_EQ(ranking->getUi().pLabRanking->getString(), "4");
        // Five entries need 450 and six need 540. The bar appears with the sixth, one row later
        // than in the preview, whose rows are higher.
        EXPECT_FLOAT_EQ(ranking->getUi().pScrollView->getInnerContainerSize().height,
                        std::max(90.0f * static_cast<float>(count), TowerPopupGeometry::kRankingViewHeight));
        ranking->removeFromParent();
    }
}

TEST_F(TowerPopupsTest, AnEmptyRankingShowsTheDialogAloneAndEachModeAsksItsOwn) {
    LayerTrailRanking* empty = ranked(0);
    EXPECT_TRUE(empty->getRows().empty());
    // The reply carries the rank 4, yet the label stays empty when the list has no players.
    EXPECT_EQ(empty->getUi().pLabRanking->getString(), "");
    empty->removeFromParent();
    // Forgets the tower request that ranked(0) caused; the check for zero tower requests at the
    // end depends on it.
    server.clearRecords();

    server.answer(TowerController::kTrailRanking, rankingReply(2, 7));
    LayerTrailRanking* trial = open(LayerTrailRanking::create(TOWER_TYPE_TRAIL, LayerTrailRanking::R_WND_TYPE_RANKING));
    // Waits for the rows instead of the root's visibility, since the two rows are what proves that
    // the trial's reply was used.
    ASSERT_TRUE(runUntil([&] { return trial->getRows().size() == 2; }));
    EXPECT_EQ(trial->getUi().pLabRanking->getString(), "7");
    EXPECT_EQ(bodies(TowerController::kTrailRanking).size(), 1u);

    // The reward window asks for the preview, to which it does not react.
    LayerTrailRanking* reward = open(LayerTrailRanking::create(TOWER_TYPE_TOWER, LayerTrailRanking::R_WND_TYPE_REWARD));
    // The preview notice is heard without running a frame, so the window asks for it while it is
    // being created or added to the scene.
    EXPECT_FALSE(notices.preview.empty());
    EXPECT_FALSE(reward->getUi().pRoot->isVisible());
    EXPECT_FALSE(reward->getUi().pImgTitleRanking->isVisible());
    EXPECT_FALSE(reward->getUi().pLabRanking->isVisible());
    EXPECT_EQ(bodies(TowerController::kTowerRanking).size(), 0u);
}

}  // namespace
