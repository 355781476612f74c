/*
 * Builds shop cells and buy pop-ups from small offer records and checks their icons, texts,
 * sold-out state, clicks and what they hand to the page. The fixture writes the item table and the
 * shop layouts before a test makes a widget, and gives the widgets a recording page, so a test
 * reads their calls back from two vectors. Cells and pop-ups hang directly under the test scene. A
 * tap on a cell is therefore judged by searching the scene's children for pop-ups, and tests that
 * loop over cases clear away what one case left before the next.
 */
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/Goods/GoodsBuyPopup.h"
#include "Widget/Goods/GoodsCell.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/ShopLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kGold = "Image/Icon/global/img_yuanbao.png";
constexpr const char* kArena = "Image/UIShopexc/Img/img_icon_rongyu.png";

// The two rule sets the cases compare. With kHub the gold icon is drawn at 1.2, a refining entry
// ignores its purchasable flag and a press makes a click; with kExchange the same offers stay at
// 1.0, obey the flag and open without a click.
const GoodsFamily kHub{true, true, "dianji"};
const GoodsFamily kExchange{false, false, nullptr};

// A page that only records what its cells and pop-ups hand it.
struct RecordingPage : GoodsPage {
    // Appends instead of overwriting, so comparing with {4} proves exactly one call. It does
    // nothing to the pop-up, which must therefore close by itself.
    void onItemClicked(int index) override { bought.push_back(index); }
    void checkPrice(int index) override { checked.push_back(index); }
    std::vector<int> bought;
    std::vector<int> checked;
};

// The fixed values are what the tests look for: index 4 comes back through the page, price 120 as
// the text "120", and id 1001 is the row the fixture writes to the item table.
GoodsOffer offer(int kind, int costType, std::string icon = {}, bool purchasable = true) {
    GoodsOffer entry;
    entry.shopKind = kind;
    entry.index = 4;
    entry.id = 1001;
    entry.name = "Potion";
    entry.amount = 5;
    entry.price = 120;
    entry.costType = costType;
    entry.purchasable = purchasable;
    entry.costIcon = std::move(icon);
    return entry;
}

class GoodsCellTest : public WidgetTestScreen {
protected:
    GoodsCellTest() {
        // The table is on disk before the DataManager instance is dropped, so rows loaded by an
        // earlier test cannot stand in for these.
        folder.writePackageTable(DATA_TOOL, "id,itemName,resId,itemTyp,itemQua,itemInfo\n"
                                            "1001,Potion,501,1,2,Heals a little\n");
        DataManager::destroyInstance();
        // EXPECT rather than ASSERT because a constructor cannot hold the return that ASSERT
        // expands to; a failure is recorded and the test still runs.
        EXPECT_TRUE(support::writeShopLayouts(folder.packageRoot()));
        SoundUtils::getInstance()->setSubmissionBuild(false);
        SoundUtils::getInstance()->setSoundEffectOn(true);
    }
    // Drops the owned items, since a stack left behind would change the "0" another test expects.
    ~GoodsCellTest() override { ToolModel::destroyInstance(); }

    GoodsCell* cell(const GoodsOffer& entry, const GoodsFamily& family) {
        GoodsCell* made = support::present(GoodsCell::create(entry, family, &page), "GoodsCell");
        scene->addChild(made);
        return made;
    }
    GoodsBuyPopup* popup(const GoodsOffer& entry, const GoodsFamily& family) {
        GoodsBuyPopup* made = support::present(GoodsBuyPopup::create(entry, family, &page), "GoodsBuyPopup");
        scene->addChild(made, GoodsCell::kPopupZOrder);
        return made;
    }
    // Looks at direct children of the scene and returns a separate list, so a caller may remove
    // the pop-ups while looping over the result.
    std::vector<GoodsBuyPopup*> popups() const {
        std::vector<GoodsBuyPopup*> out;
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<GoodsBuyPopup*>(child)) out.push_back(found);
        return out;
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        return support::aimAt(node);
    }

    RecordingPage page;
};

TEST_F(GoodsCellTest, TheCostIconFollowsTheEntryAndTheFamily) {
    struct Case {
        const char* what;
        GoodsOffer entry;
        GoodsFamily family;
        std::string icon;
        float scale;
    };
    // The first and last rows use the same offer and differ in family, which pins the 1.2 scale on
    // the family. The third row gives no icon and expects the picture already set in the layout.
    const Case cases[] = {
        {"gold on the box page", offer(3, 1, kGold), kHub, kGold, 1.2f},
        {"own currency on the arena page", offer(4, 3, kArena), kHub, kArena, 1.0f},
        {"no icon for the refining page", offer(1, 3), kHub, std::string("Image/UIShopexc2/") + support::kShopLayoutCostIcon, 1.0f},
        {"an exchange cell never scales", offer(3, 1, kGold), kExchange, kGold, 1.0f},
    };
    for (const Case& c : cases) {
        GoodsCell* made = cell(c.entry, c.family);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(made->ui().imgScore->getTextureName(), c.icon) << c.what;
        EXPECT_FLOAT_EQ(made->ui().imgScore->getScale(), c.scale) << c.what;
        EXPECT_EQ(made->ui().labScore->getString(), "120") << c.what;
        EXPECT_EQ(made->ui().labName->getString(), "Potion") << c.what;
        EXPECT_EQ(made->ui().imgItem, nullptr) << c.what << ": the placeholder stays";

        GoodsBuyPopup* shown = popup(c.entry, c.family);
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->getCostIcon()->getTextureName(), c.icon) << c.what;
        EXPECT_FLOAT_EQ(shown->getCostIcon()->getScale(), c.scale) << c.what;
        // The pop-up goes before the next case; the cells may pile up because nothing is tapped in
        // this test.
        shown->removeFromParent();
    }
}

TEST_F(GoodsCellTest, ASoldOutCellTakesNoTouchButARefiningCellAlwaysDoes) {
    struct Case {
        const char* what;
        GoodsOffer entry;
        GoodsFamily family;
        bool soldOut;
    };
    // Rows two and three are the same offer with its flag off: buyable under kHub, sold out under
    // kExchange.
    const Case cases[] = {
        {"hub entry sold out", offer(4, 3, kArena, false), kHub, true},
        {"refining entry whatever its flag", offer(1, 3, {}, false), kHub, false},
        {"exchange refining entry sold out", offer(1, 3, {}, false), kExchange, true},
        {"hub entry on sale", offer(4, 3, kArena, true), kHub, false},
    };
    for (const Case& c : cases) {
        // The page is shared by the whole loop, so an earlier case's 4 would otherwise be counted
        // again.
        page.checked.clear();
        GoodsCell* made = cell(c.entry, c.family);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(made->ui().imgSellOut->isVisible(), c.soldOut) << c.what;
        EXPECT_EQ(made->ui().btnItem->isEnabled(), !c.soldOut) << c.what;
        // Read before the tap: a cell on sale has already asked for its price check while being
        // set up, a sold-out one has not.
        EXPECT_EQ(page.checked, c.soldOut ? std::vector<int>{} : std::vector<int>{4}) << c.what;
        tapOn(made->ui().btnItem);
        EXPECT_EQ(popups().size(), c.soldOut ? 0u : 1u) << c.what;
        for (GoodsBuyPopup* open : popups()) open->removeFromParent();
        // A leftover cell could take the tap meant for the next one.
        made->removeFromParent();
    }
}

// updateState(true) gives the button back but does not hide the mark that updateState(false)
// showed.
TEST_F(GoodsCellTest, BuyableAgainKeepsTheSoldOutMark) {
    GoodsCell* made = cell(offer(4, 3, kArena), kHub);
    made->updateState(false);
    made->updateState(true);
    EXPECT_TRUE(made->ui().imgSellOut->isVisible());
    EXPECT_TRUE(made->ui().btnItem->isEnabled());
}

TEST_F(GoodsCellTest, AHubCellClicksOnPressAndOpensItsPopupOnRelease) {
    GoodsCell* made = cell(offer(3, 1, kGold), kHub);
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // Press and release are sent apart, with a frame after each, to tie the click to the press and
    // the pop-up to the release.
    input->injectTouchBegan(0, centreOf(made->ui().btnItem));
    frame();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(popups().empty());
    input->injectTouchEnded(0, centreOf(made->ui().btnItem));
    frame();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getLocalZOrder(), 989);
    // Still one, so the release adds no second click.
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GoodsCellTest, AnExchangeCellOpensItsPopupSilently) {
    GoodsCell* made = cell(offer(7, 3, kArena), kExchange);
    tapOn(made->ui().btnItem);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(popups().size(), 1u);
}

TEST_F(GoodsCellTest, BuyHandsTheIndexOverAndClosesCloseNeverCallsThePage) {
    GoodsBuyPopup* shown = popup(offer(3, 2), kHub);
    tapOn(shown->getCloseButton());
    // Gives the removal a frame to take effect before the pop-ups are counted.
    frame();
    EXPECT_TRUE(page.bought.empty());
    EXPECT_TRUE(popups().empty());

    // The page here refuses silently: the pop-up goes all the same.
    shown = popup(offer(3, 2), kHub);
    tapOn(shown->getBuyButton());
    EXPECT_EQ(page.bought, std::vector<int>{4});
    frame();
    EXPECT_TRUE(popups().empty());
}

TEST_F(GoodsCellTest, ATouchOutsideTheDialogLeavesThePopupOpen) {
    popup(offer(3, 2), kHub);
    engine::tap(engine::Vec2(20, 20));
    // Two frames, so that a delayed close would show up in the count.
    frames(2);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_TRUE(page.bought.empty());
}

TEST_F(GoodsCellTest, ThePopupShowsWhatThePlayerOwnsAndTheItemsDescription) {
    GoodsBuyPopup* shown = popup(offer(3, 2), kHub);
    EXPECT_EQ(shown->getCountLabel()->getString(), "0");
    shown->removeFromParent();

    // The stack's own id, 77, differs from its template 1001, so the count of 6 can only be found
    // through the template, which matches the offer's id.
    tagTOOL_INFO potion;
    potion.id = 77;
    potion.templateId = 1001;
    potion.stack = 6;
    ToolModel::getInstance()->addToolInfo(potion.id, potion, 6);
    // Made anew after the stack was added, so the test asks nothing about a pop-up that is already
    // open.
    shown = popup(offer(3, 2), kHub);
    EXPECT_EQ(shown->getCountLabel()->getString(), "6");
    auto* tips = support::widget<engine::ui::Text>(shown->getSon(), "Lab_Tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getString(), "Heals a little");
}

}  // namespace
