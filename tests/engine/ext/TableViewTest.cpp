#include "engine/ext/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"

using namespace engine;
using namespace engine::ext;

namespace {

// 20 rows of 50 in a 100 x 120 view: 3 rows show at a time.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return Size(100, 50); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            ++made;
        }
        asked.push_back(idx);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(TableView*) override { ++scrolled; }

    ssize_t count = 20;
    int made = 0;
    int scrolled = 0;
    std::vector<ssize_t> asked;
    std::vector<ssize_t> touched;
};

class TableViews : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        table_ = TableView::create(&rows_, Size(100, 120));
        table_->setDelegate(&rows_);
        table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table_->setAnchorPoint(Vec2(0.5f, 0.5f));  // like a layer: the position still places the corner
        table_->setPosition(Vec2(10, 0));
        scene_->addChild(table_);
        table_->reloadData();
    }
    std::set<ssize_t> visible() const {
        std::set<ssize_t> indexes;
        for (TableViewCell* cell : table_->getVisibleCells()) indexes.insert(cell->getIdx());
        return indexes;
    }

    Rows rows_;
    TableView* table_ = nullptr;
};

TEST_F(TableViews, OnlyTheVisibleRowsAreBuiltTopDown) {
    EXPECT_EQ(table_->getContentSize(), Size(100, 1000));
    EXPECT_EQ(table_->getViewSize(), Size(100, 120));
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, -880));  // the top
    EXPECT_EQ(visible(), (std::set<ssize_t>{0, 1, 2}));
    EXPECT_EQ(table_->cellAtIndex(0)->getPosition(), Vec2(0, 950));
    EXPECT_EQ(rows_.made, 3);
    EXPECT_GE(rows_.scrolled, 1);
}

TEST_F(TableViews, CellsThatScrollOutAreReused) {
    table_->setContentOffset(Vec2(0, -880 + 160));  // rows 3..5 now
    EXPECT_EQ(visible(), (std::set<ssize_t>{3, 4, 5}));
    EXPECT_EQ(rows_.made, 3);  // the rows that left were handed out again
    table_->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(visible(), (std::set<ssize_t>{17, 18, 19}));
    EXPECT_EQ(rows_.made, 3);
    table_->setContentOffset(Vec2(0, -40));  // parts of rows at both ends: four rows overlap
    EXPECT_EQ(visible(), (std::set<ssize_t>{16, 17, 18, 19}));
    EXPECT_EQ(rows_.made, 4);
    EXPECT_EQ(table_->cellAtIndex(19)->getPosition(), Vec2(0, 0));
}

TEST_F(TableViews, ATapTouchesTheCellAndADragScrolls) {
    tap(Vec2(40, 100));  // 100 in the view: row 0 (top 120..70)
    frames(1);
    EXPECT_EQ(rows_.touched, (std::vector<ssize_t>{0}));

    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    const int scrolledBefore = rows_.scrolled;
    input->injectTouchBegan(0, Vec2(40, 20));
    input->injectTouchMoved(0, Vec2(40, 40));
    input->injectTouchMoved(0, Vec2(40, 80));
    input->injectTouchEnded(0, Vec2(40, 80));
    frames(1);
    EXPECT_EQ(rows_.touched.size(), 1u);  // a drag touches no cell
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, -820));
    EXPECT_GT(rows_.scrolled, scrolledBefore);

    // Pulled past the top and let go: back at the edge.
    input->injectTouchBegan(0, Vec2(40, 100));
    input->injectTouchMoved(0, Vec2(40, 10));
    input->injectTouchEnded(0, Vec2(40, 10));
    frames(1);
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, -880));
}

// Asked who would take a touch, the view answers as its touch-began would: inside the view,
// and not while a touch of its own is in progress.
TEST_F(TableViews, WhoWouldTakeATouchIsAnsweredAsATouchWould) {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    const auto takers = [input](const Vec2& at) {
        std::vector<Node*> nodes;
        for (EventListenerTouchOneByOne* listener : input->touchClaimersAt(at)) {
            nodes.push_back(listener->getAssociatedNode());
        }
        return nodes;
    };
    EXPECT_EQ(takers(Vec2(40, 100)), std::vector<Node*>{table_});
    EXPECT_TRUE(takers(Vec2(200, 100)).empty());
    input->injectTouchBegan(0, Vec2(40, 20));
    frames(1);
    EXPECT_TRUE(takers(Vec2(40, 100)).empty());
    input->injectTouchEnded(0, Vec2(40, 20));
    frames(1);
    EXPECT_EQ(takers(Vec2(40, 100)), std::vector<Node*>{table_});
}

TEST_F(TableViews, ReloadKeepsTheOffsetWithinTheNewEdges) {
    table_->setContentOffset(Vec2(0, -100));
    rows_.count = 2;  // shorter than the view: stays at its top
    table_->reloadData();
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, 20));
    EXPECT_EQ(visible(), (std::set<ssize_t>{0, 1}));
    rows_.count = 0;
    table_->reloadData();
    EXPECT_TRUE(visible().empty());
}

}  // namespace
