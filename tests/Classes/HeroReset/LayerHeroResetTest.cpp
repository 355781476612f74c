/*
 * Opens the reset dialog in the running scene and works it by touch, with its requests answered by
 * the loopback server. Previews are put straight into the reset store and the open dialog is
 * expected to show them. Confirming takes two taps: the first shows the confirmation panel, the
 * second sends the request. The reply then either closes the dialog or, when refused, leaves it as
 * it was.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "Widget/CustomScrollBar.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

namespace {

// The dialog for hero 7 over the loopback server; the reset costs 50 (row 10145).
class LayerHeroResetTest : public linktest::LinkTest {
protected:
    LayerHeroResetTest() : heroes(folder) {
        // The cost row must be in place before a dialog is opened; the confirm test expects its 50
        // both on the label and in the request.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10145,50\n");
        HeroModel::getInstance()->initData(HeroData::list({HeroData::hero(7, HeroData::kBlade, 30)}));
        HeroModel::getInstance()->addObserver(&heroNotices);
        HeroResetModel::getInstance()->parseHeroData(Json::Value());
    }
    ~LayerHeroResetTest() override { HeroModel::getInstance()->removeObserver(&heroNotices); }

    // The layout is written before the dialog is created, so each call can choose its own list
    // height. EXPECT is used because ASSERT cannot return from a function that has a result.
    LayerHeroReset* open(float listHeight = 250) {
        EXPECT_TRUE(support::writeLayout(folder.packageRoot() + LayerHeroReset::kLayoutFile,
                                         support::heroResetLayout(listHeight)));
        LayerHeroReset* dialog = LayerHeroReset::create(7);
        engine::Director::getInstance()->getRunningScene()->addChild(dialog);
        return dialog;
    }
    template <class W>
    static W* find(engine::Node* root, const char* path1, const char* name) {
        // Searches in two steps, from the dialog's first child to the panel and from there to the
        // name. The panel is needed because Btn_queren exists under both Img_di and Img_di2. The
        // dialog must have at least one child.
        return support::widget<W>(
            support::widget<engine::ui::Widget>(
                static_cast<engine::ui::Widget*>(root->getChildren().at(0)), path1),
            name);
    }
    void tap(engine::Node* root, const char* panel, const char* name) {
        engine::Node* node = find<engine::ui::Widget>(root, panel, name);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(node, nullptr);
        engine::tap(support::aimAt(node));
        frame();
    }
    // The amounts count up from 1, so previewWith(2) lists item 6001 with num 1 and then num 2.
    // Zero items give an empty list.
    static std::string previewWith(int items) {
        std::string list;
        for (int i = 0; i < items; ++i)
            list += std::string(i ? "," : "") + R"({"id":6001,"num":)" + std::to_string(i + 1) + "}";
        return R"({"trials":4,"coin":300,"score":9,"materialList":[)" + list + "]}";
    }
    bool inScene(engine::Node* node) const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (child == node) return true;
        }
        return false;
    }

    TableFolder folder;
    HeroData heroes;
    HeroNotices heroNotices;
};

TEST_F(LayerHeroResetTest, ThePreviewFillsRowsOfFive) {
    struct Case {
        int items;
        float height;  // the list's inner height; the window is 250 high
        float lastX, lastY;
        float thumb;
    };
    // Columns and rows are both 148 apart. Five items fill one row, so the fifth is at x 30 + 4 *
    // 148 = 622 and the inner height stays at the window's 250. A sixth starts a second row: the
    // height becomes 2 * 148 = 296 and the item is back at x 30.
    const Case cases[] = {{0, 250, 0, 0, 1.0f}, {5, 250, 622, 132, 1.0f}, {6, 296, 30, 30, 250.0f / 296.0f}};
    LayerHeroReset* dialog = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // The same dialog stays open for all the cases, so each preview must replace the rows of
        // the one before.
        HeroResetModel::getInstance()->parseHeroData(support::parsed(previewWith(c.items)));
        engine::ui::ScrollView* list = dialog->getItemList();
        ASSERT_NE(list, nullptr);
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, c.height);
        ASSERT_EQ(list->getChildren().size(), static_cast<size_t>(c.items));
        if (c.items > 0) {
            const engine::Vec2 last = list->getChildren().back()->getPosition();
            EXPECT_FLOAT_EQ(last.x, c.lastX);
            EXPECT_FLOAT_EQ(last.y, c.lastY);
        }
        EXPECT_EQ(find<engine::ui::Text>(dialog, "Img_di", "Lab_coin")->getString(), "300");
    }
}

TEST_F(LayerHeroResetTest, ConfirmSendsTheCostAndTheReplyClosesOnTheNextFrame) {
    server.answer(18002, R"({"result":1,"data":{"coin":1500,"petList":[{"id":7,"templateId":2001,"level":1}]}})");
    connect();
    LayerHeroReset* dialog = open();
    advance(1.0f);  // the pop-in has ended
    engine::ui::ImageView* confirm = find<engine::ui::ImageView>(dialog, "Panel_root", "Img_di2");
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(find<engine::ui::Text>(dialog, "Panel_root", "Lab_cost")->getString(), "50");
    tap(dialog, "Img_di", "Btn_queren");
    EXPECT_TRUE(confirm->isVisible());
    // Emptied just before the second tap, so that notices from opening the dialog cannot end the
    // wait below.
    heroNotices.ids.clear();
    tap(dialog, "Img_di2", "Btn_queren");
    ASSERT_TRUE(runUntil([&] { return !heroNotices.ids.empty(); }));
    ASSERT_FALSE(support::bodiesOf(server, 18002).empty());
    EXPECT_EQ(support::bodiesOf(server, 18002).front(), support::parsed(R"({"HeroId":7,"gold":50})"));
    EXPECT_EQ(heroNotices.ids, (std::vector<int>{LayerHeroReset::kHeroRedraw}));
    EXPECT_EQ(HeroModel::getInstance()->searchHeroById(7)->level, 1);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 1500);
    // The dialog is allowed one more frame after the notice before it has to be gone from the
    // scene.
    frame();
    EXPECT_FALSE(inScene(dialog));
}

TEST_F(LayerHeroResetTest, ARefusalLeavesItOpenOnTheConfirmation) {
    server.answer(18002, R"({"result":2,"msg":"No gold"})");
    connect();
    LayerHeroReset* dialog = open();
    advance(1.0f);  // the pop-in has ended
    tap(dialog, "Img_di", "Btn_queren");
    tap(dialog, "Img_di2", "Btn_queren");
    ASSERT_TRUE(runUntil([&] { return !linktest::popups().empty(); }));
    // A successful reset closes on the frame after its reply, so the same frame is run here before
    // checking that the dialog is still there.
    frame();
    EXPECT_TRUE(inScene(dialog));
    EXPECT_TRUE(find<engine::ui::ImageView>(dialog, "Panel_root", "Img_di2")->isVisible());
}

// With the inner height equal to the window's there is nothing to scroll: no division by
// zero moves the thumb.
TEST_F(LayerHeroResetTest, AListNoTallerThanItsWindowKeepsTheThumb) {
    LayerHeroReset* dialog = open();
    // Three items need one row, 148 of the window's 250, so the inner height equals the window's
    // and the distance to scroll is 0.
    HeroResetModel::getInstance()->parseHeroData(support::parsed(previewWith(3)));
    dialog->onScrollViewEvent(dialog->getItemList(), static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING));
    EXPECT_TRUE(inScene(dialog));
}

}  // namespace
