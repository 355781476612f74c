/*
 * Checks the scrolling strip of hero icons on the hero screen: its size, order, selection, shades
 * and scroll position, and how a tap or a direct switch changes the shown hero. The main hero
 * comes first and the owned heroes follow, so own(n) gives a strip of n + 1 icons. Taps are fed to
 * the layer's own handler and take effect on the next frame, while setCurrentHeroId() switches at
 * once. Icons are identified by their tag, which holds the hero id.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroModel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LayerHeroStripTest : public HeroScreenWorld {
protected:
    // Sends the press and the release that make up a tap, and does nothing if no icon has the id.
    // The handler runs while the icon list is being walked, so this relies on the handler not
    // rebuilding the strip at once.
    static void tapIcon(LayerHero* layer, int heroId) {
        for (UIToolHeader* icon : layer->getUi().heroListIcons) {
            if (icon->getTag() != heroId) continue;
            layer->onHeroListClicked(icon, engine::ui::Widget::TouchEventType::BEGAN, heroId);
            layer->onHeroListClicked(icon, engine::ui::Widget::TouchEventType::ENDED, heroId);
        }
    }
    // Returns the ids in strip order, so a comparison with a single id also catches a second icon
    // that stayed selected.
    static std::vector<int> selected(const LayerHero* layer) {
        std::vector<int> ids;
        for (const UIToolHeader* icon : layer->getUi().heroListIcons) {
            if (icon->isSelected()) ids.push_back(icon->getTag());
        }
        return ids;
    }
};

TEST_F(LayerHeroStripTest, ScrollsToTheShownHero) {
    struct Case {
        int heroId;
        int index;
        float percent;
    };
    // Ten heroes: the main hero, then 2 to 10.
    const Case cases[] = {{4, 3, 40.0f}, {kMain, 0, 0.0f}, {0, -1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroId);
        own(9);
        LayerHero* layer = open(c.heroId);
        EXPECT_EQ(layer->getCurHeroIndex(), c.index);
        // Id 0 falls back to the main hero, yet the index stays -1, unlike opening the main hero
        // by its own id, which gives 0.
        EXPECT_EQ(layer->getCurHeroId(), c.heroId == 0 ? kMain : c.heroId);
        // The scroll is animated, so it needs time to end before the position is read.
        advance(0.6f);
        engine::ui::ScrollView* view = layer->getUi().heroListView;
        // The height that does not fit in the view. At 40 percent the container stands at -0.6 of
        // this range.
        const float range = view->getInnerContainerSize().height - view->getContentSize().height;
        // 0 % is the top: the inner container at -range.
        EXPECT_NEAR(view->getInnerContainerPosition().y, -range + range * c.percent / 100.0f, 0.5f);
    }
}

TEST_F(LayerHeroStripTest, InnerHeightShadesAndIconPlaces) {
    struct Case {
        int heroes;
        float inner;
        bool shade2;
    };
    // The strip's view is 580 high.
    const Case cases[] = {{4, 580, false}, {5, 600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroes);
        own(c.heroes - 1);
        LayerHero* layer = open(0);
        const tagHeroUI& ui = layer->getUi();
        // Each icon takes 120, and the inner height is never less than the view: four icons need
        // 480 and get 580, five need 600 and get 600. Only then is there something to scroll to,
        // which shade 2 announces.
        EXPECT_EQ(ui.heroListView->getInnerContainerSize().height, c.inner);
        EXPECT_FALSE(ui.heroListShade1->isVisible());
        EXPECT_EQ(ui.heroListShade2->isVisible(), c.shade2);
        ASSERT_EQ(ui.heroListIcons.size(), static_cast<size_t>(c.heroes));
        for (size_t i = 0; i < ui.heroListIcons.size(); ++i) {
            const UIToolHeader* icon = ui.heroListIcons[i];
            EXPECT_EQ(icon->getTag(), i == 0 ? kMain : static_cast<int>(i) + 1);
            EXPECT_EQ(icon->getPositionX(), 70.0f);
            // Places count down from the top, with the centre half an icon below it. With five
            // heroes the first icon is at 540 and the last at 60.
            EXPECT_EQ(icon->getPositionY(), c.inner - 60 - 120.0f * i);
        }
        EXPECT_EQ(selected(layer), std::vector<int>{kMain});
    }
}

TEST_F(LayerHeroStripTest, ScrollingShowsTheShadesAndABounceHidesThem) {
    using Event = engine::ui::ScrollView::EventType;
    own(9);
    LayerHero* layer = open(kMain);
    const tagHeroUI& ui = layer->getUi();
    // Hidden first, so that the scroll itself has to bring it back.
    ui.heroListShade2->setVisible(false);
    // Inner 1200 in a view of 640: the top is at -560.
    ui.heroListView->jumpToPercentVertical(100);
    EXPECT_TRUE(ui.heroListShade2->isVisible());
    EXPECT_FALSE(ui.heroListShade1->isVisible());
    ui.heroListView->jumpToTop();
    EXPECT_TRUE(ui.heroListShade1->isVisible());
    // Each bounce hides the shade of its own end only, so both have to be sent.
    layer->onScrollViewEvent(ui.heroListView, Event::BOUNCE_TOP);
    EXPECT_FALSE(ui.heroListShade1->isVisible());
    layer->onScrollViewEvent(ui.heroListView, Event::BOUNCE_BOTTOM);
    EXPECT_FALSE(ui.heroListShade2->isVisible());

    // A strip that fits its view keeps its shades as they are.
    own(3);
    // The reference ui still belongs to the first layer, so the widgets of the new one are fetched
    // again. Its four icons need 480 and fit the view.
    layer = open(kMain);
    layer->getUi().heroListShade2->setVisible(true);
    layer->onScrollViewEvent(layer->getUi().heroListView, Event::BOUNCE_BOTTOM);
    EXPECT_TRUE(layer->getUi().heroListShade2->isVisible());
}

TEST_F(LayerHeroStripTest, TheBarsOfferTalentsToTheMainHeroAndLevelsToTheOthers) {
    own(1);
    LayerHero* layer = open(kMain);
    const tagHeroUI& ui = layer->getUi();
    EXPECT_TRUE(support::child(ui.mainHeroBtnBar, "Button_tianfu")->isVisible());
    EXPECT_FALSE(support::child(ui.heroBtnBar, "Button_shengji")->isVisible());
    // The two buttons sit in different bars and swap with the kind of hero, also when the hero
    // changes on a screen that is already open.
    layer->setCurrentHeroId(2);
    EXPECT_FALSE(support::child(ui.mainHeroBtnBar, "Button_tianfu")->isVisible());
    EXPECT_TRUE(support::child(ui.heroBtnBar, "Button_shengji")->isVisible());
}

TEST_F(LayerHeroStripTest, RebuildingTheStripLeavesNoStaleIcons) {
    own(3);
    LayerHero* layer = open(kMain);
    HeroModel::getInstance()->updateData(parsedJson(R"([{"id":3,"stat":"D"}])"));
    layer->showHeroList(2);
    const engine::ui::ScrollView* view = layer->getUi().heroListView;
    std::vector<int> tags;
    // Reads the view's real children as well as the icon list, because an icon dropped from the
    // list but left in the view would still be drawn.
    for (const engine::Node* child : view->getChildren()) tags.push_back(child->getTag());
    EXPECT_EQ(tags, (std::vector<int>{kMain, 2, 4}));
    EXPECT_EQ(layer->getUi().heroListIcons.size(), 3u);
}

TEST_F(LayerHeroStripTest, ATapSwitchesOnTheNextFrameOnce) {
    own(3);
    LayerHero* layer = open(kMain);
    tapIcon(layer, 3);
    // The second tap comes before the first has been carried out. It is discarded rather than
    // queued, so hero 3 stays even after another frame.
    tapIcon(layer, 4);
    EXPECT_EQ(layer->getCurHeroId(), kMain);
    frame();
    EXPECT_EQ(layer->getCurHeroId(), 3);
    EXPECT_EQ(selected(layer), std::vector<int>{3});
    frame();
    EXPECT_EQ(layer->getCurHeroId(), 3);
}

TEST_F(LayerHeroStripTest, TheShownHerosIconReplaysTheSlideWithoutARedraw) {
    own(2);
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    // Lets the opening slide finish, so the offset found at the end can only come from the tap.
    advance(0.5f);
    // A redraw would replace the tagged figure and the marker text, so both must survive.
    support::child(ui.figurePanel, LayerHero::kSpineName)->setTag(777);
    ui.atkLabel->setString("marker");
    tapIcon(layer, 2);
    frame();
    EXPECT_EQ(selected(layer), std::vector<int>{2});
    EXPECT_EQ(support::child(ui.figurePanel, LayerHero::kSpineName)->getTag(), 777);
    EXPECT_EQ(ui.atkLabel->getString(), "marker");
    EXPECT_EQ(ui.cardPanel->getPositionX(), ui.cardPanelPos.x + LayerHero::kSlideDistance);
}

TEST_F(LayerHeroStripTest, SwitchingZeroesTheSnapshotsAndTheMainHeroHasNoStarUpPanel) {
    own(2);
    LayerHero* layer = open(2);
    // Starts on the panel the main hero lacks, so the switch is forced to choose another one.
    press(layer, HERO_BTN_STARS);
    ASSERT_EQ(layer->getCurPanel(), LayerHero::PANEL_STAR_UP);
    HeroModel::getInstance()->setBaseAttriParam({100, 200, 300, 400, 500});
    HeroModel::getInstance()->setAdvAttriParam({1, 2, 3, 4, 5});
    layer->setCurrentHeroId(kMain);
    // Old values left here would let the next hero's count start from the previous hero's numbers.
    EXPECT_EQ(HeroModel::getInstance()->getBaseAttriParam()->battlePower, 0);
    EXPECT_EQ(HeroModel::getInstance()->getAdvAttriParam()->hp, 0.0f);
    // The attribute panel takes over, and the other two must be hidden so that the panels do not
    // overlap.
    EXPECT_EQ(layer->getCurPanel(), LayerHero::PANEL_ATTRIBUTES);
    const tagHeroUI& ui = layer->getUi();
    EXPECT_TRUE(ui.attrPanel->isVisible());
    EXPECT_FALSE(ui.starUpPanel->isVisible());
    EXPECT_FALSE(ui.cardPanel->isVisible());
}

}  // namespace
