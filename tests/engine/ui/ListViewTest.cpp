#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::ui;

namespace {

Layout* row(float height) {
    Layout* item = Layout::create();  // anchored at its bottom-left corner
    item->setContentSize(Size(80, height));
    return item;
}

class ListViews : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        list_ = ListView::create();
        list_->setContentSize(Size(100, 100));
        list_->setItemsMargin(10);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    ListView* list_ = nullptr;
};

TEST_F(ListViews, ItemsStackFromTheTopAndTheInnerFollows) {
    Layout* a = row(40);
    Layout* b = row(50);
    Layout* c = row(30);
    list_->pushBackCustomItem(a);
    list_->pushBackCustomItem(b);
    EXPECT_EQ(list_->getInnerContainerSize(), Size(100, 100));  // 100 long: not more than the view
    list_->pushBackCustomItem(c);
    EXPECT_EQ(list_->getInnerContainerSize(), Size(100, 140));
    EXPECT_EQ(a->getPosition(), Vec2(0, 100));
    EXPECT_EQ(b->getPosition(), Vec2(0, 40));
    EXPECT_EQ(c->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list_->getInnerContainerPosition(), Vec2(0, -40));  // shows the top

    list_->setGravity(ListView::Gravity::RIGHT);
    EXPECT_EQ(a->getPositionX(), 20.0f);
    list_->setGravity(ListView::Gravity::CENTER_HORIZONTAL);
    EXPECT_EQ(a->getPositionX(), 10.0f);
}

TEST_F(ListViews, InsertRemoveAndIndexes) {
    Layout* a = row(10);
    Layout* b = row(10);
    Layout* c = row(10);
    list_->pushBackCustomItem(a);
    list_->pushBackCustomItem(c);
    list_->insertCustomItem(b, 1);
    EXPECT_EQ(list_->getItems(), (std::vector<Widget*>{a, b, c}));
    EXPECT_EQ(list_->getIndex(c), 2);
    EXPECT_EQ(list_->getItem(7), nullptr);
    list_->removeItem(0);
    list_->removeItem(9);  // ignored
    EXPECT_EQ(list_->getItems(), (std::vector<Widget*>{b, c}));
    EXPECT_EQ(list_->getIndex(a), -1);
    // An item taken out from elsewhere is no item any more.
    c->removeFromParent();
    EXPECT_EQ(list_->getItems(), (std::vector<Widget*>{b}));
    list_->removeAllItems();
    EXPECT_TRUE(list_->getItems().empty());
    EXPECT_EQ(list_->getInnerContainerSize(), Size(100, 100));
}

TEST_F(ListViews, DefaultItemsAreClonesOfTheModel) {
    Layout* model = row(20);
    model->setName("Row");
    list_->setItemModel(model);
    list_->pushBackDefaultItem();
    list_->insertDefaultItem(0);
    ASSERT_EQ(list_->getItems().size(), 2u);
    EXPECT_NE(list_->getItem(0), model);
    EXPECT_EQ(list_->getItem(1)->getName(), "Row");
}

TEST_F(ListViews, HorizontalListsRunFromTheLeft) {
    list_->setDirection(ScrollView::Direction::HORIZONTAL);
    list_->setGravity(ListView::Gravity::BOTTOM);
    Layout* a = row(10);
    Layout* b = row(10);
    list_->pushBackCustomItem(a);
    list_->pushBackCustomItem(b);
    EXPECT_EQ(list_->getInnerContainerSize(), Size(170, 100));
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    EXPECT_EQ(b->getPosition(), Vec2(90, 0));
    list_->jumpToRight();
    EXPECT_EQ(list_->getInnerContainerPosition(), Vec2(-70, 0));
}

}  // namespace
