/*
 * Checks how the hero screen binds its layout, which widgets it builds itself, and what it does
 * when it enters or leaves the stage. The layout and tables are read when the screen opens, so
 * tests that change them do so before open(). Pushing another scene takes the screen off the stage
 * without destroying it, which lets the tests tell the notices it hears only on the stage from
 * those that still reach it. The star-lighting request runs through a test server and is counted
 * over all entries.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroModel.h"
#include "StarsSuModule/Screens/StarsSUScene.h"
#include "StarsSuModule/StarsSuController.h"
#include "Talent/Screens/TalentScene.h"
#include "Widget/CustomScrollBar.h"
#include "engine/ProgressTimer.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::Helper;

class LayerHeroLayoutTest : public HeroScreenWorld {};

TEST_F(LayerHeroLayoutTest, BindsTheLayoutsSameNamesApartAndBuildsItsOwnWidgets) {
    own(2);
    LayerHero* layer = open(kMain);
    ASSERT_NE(layer, nullptr);
    const tagHeroUI& ui = layer->getUi();
    // Same names under different holders are different widgets.
    ASSERT_NE(ui.advEffectImage, nullptr);
    // Several widgets of the layout share a name, so a search from the root would give the same
    // one for both members. The names of the parents prove that each was looked up under its own
    // holder.
    ASSERT_NE(ui.breakEffectImage, nullptr);
    EXPECT_NE(ui.advEffectImage, ui.advCostImage);
    EXPECT_NE(ui.breakEffectImage, ui.breakCostImage);
    EXPECT_EQ(ui.advEffectImage->getParent()->getName(), "Image_xiaoguo");
    EXPECT_EQ(ui.advCostImage->getParent()->getName(), "Image_xiaohao");
    EXPECT_EQ(ui.breakCostImage->getParent()->getName(), "Image_xiaohao");
    ASSERT_NE(ui.almightyPanel, nullptr);
    ASSERT_NE(ui.almightyChipSlot, nullptr);
    EXPECT_NE(ui.almightyPanel, ui.almightyChipSlot);
    EXPECT_EQ(ui.almightyPanel->getParent(), ui.root);
    // Star arrays are reversed: element 0 holds star 5.
    for (const auto* stars : {&ui.cardStarImages, &ui.starRow1Images, &ui.starRow2Images}) {
        ASSERT_NE((*stars)[0], nullptr);
        EXPECT_EQ((*stars)[0]->getName(), "Image_star_5_5");
        EXPECT_EQ((*stars)[5]->getName(), "Image_star_0_0");
    }
    // The reset button follows the hero bar's attribute button.
    const engine::Node* attributes = ui.heroBtnBar->getChildByName("Button_shuxing");
    // The loop alone would pass if no button matched, so the flag turns a missing reset button
    // into a failure.
    bool resetFound = false;
    for (const engine::Node* child : ui.heroBtnBar->getChildren()) {
        const auto* button = dynamic_cast<const engine::ui::Button*>(child);
        if (button == nullptr || button->getName() != "") continue;
        resetFound = true;
        EXPECT_EQ(button->getPosition().x, attributes->getPosition().x + 70);
        EXPECT_EQ(button->getPosition().y, attributes->getPosition().y + 120);
    }
    EXPECT_TRUE(resetFound);
    // The question overlay over the whole root, taking touches, hidden.
    const auto* question = dynamic_cast<const engine::ui::Layout*>(ui.root->getChildByName(LayerHero::kQuestionName));
    ASSERT_NE(question, nullptr);
    // The order of 10 puts the overlay above siblings of a lower order. It takes touches, so it
    // must stay hidden until it is needed.
    EXPECT_EQ(question->getLocalZOrder(), 10);
    EXPECT_TRUE(question->isTouchEnabled());
    EXPECT_FALSE(question->isVisible());
    EXPECT_EQ(question->getContentSize().width, ui.root->getContentSize().width);
    // The radial timer over the star-chip bar.
    ASSERT_NE(ui.starChipTimer, nullptr);
    // The reversed direction and the mirrored x scale belong together: each turns the sense of the
    // sweep round, so changing one alone would make the ring fill the other way.
    EXPECT_TRUE(ui.starChipTimer->isReverseDirection());
    EXPECT_EQ(ui.starChipTimer->getMidpoint().x, 0.5f);
    EXPECT_EQ(ui.starChipTimer->getMidpoint().y, 0.5f);
    EXPECT_EQ(ui.starChipTimer->getScaleX(), -1.0f);
    EXPECT_EQ(ui.starChipTimer->getParent(), ui.starChipBar->getParent());
    EXPECT_EQ(ui.starChipLabel->getString(), "");
    EXPECT_FALSE(ui.mainStarsRedFlag->isVisible());
    EXPECT_FALSE(ui.starsBarRedFlag->isVisible());
    // Particles around the figure, hidden until a hero's quality shows them.
    EXPECT_EQ(ui.particleBack->getLocalZOrder(), 0);
    EXPECT_EQ(ui.particleFront->getLocalZOrder(), 2);
    EXPECT_EQ(ui.particleFront->getParent(), ui.figurePanel);
    // Both advance buttons hold their glow, stopped and hidden.
    for (const engine::ui::Button* button : {ui.btnAdvance, ui.btnBreak}) {
        const engine::Node* glow = button->getChildByName(LayerHero::kButtonGlowName);
        ASSERT_NE(glow, nullptr);
        EXPECT_FALSE(glow->isVisible());
        EXPECT_EQ(glow->getLocalZOrder(), 9);
        EXPECT_EQ(glow->getPositionX(), button->getContentSize().width / 2);
    }
    // Only the card panel shows.
    EXPECT_TRUE(ui.cardPanel->isVisible());
    EXPECT_FALSE(ui.attrPanel->isVisible());
    EXPECT_FALSE(ui.advPanel->isVisible());
    EXPECT_FALSE(ui.starUpPanel->isVisible());
    EXPECT_FALSE(ui.almightyPanel->isVisible());
    // The stored panel id has to agree with what is visible.
    EXPECT_EQ(layer->getCurPanel(), LayerHero::PANEL_CARD);
}

TEST_F(LayerHeroLayoutTest, AttributeBarShowsTheFractionInView) {
    own(0);
    struct Case {
        float listHeight;
        float fraction;
    };
    // The thumb is the track times view height over list height. The view is 300 high, so a list
    // of 300 fills the track and one of 600 gives 300 / 600, half of it.
    for (const Case& c : {Case{300, 1.0f}, Case{600, 0.5f}}) {
        SCOPED_TRACE(c.listHeight);
        // Written before open(), which reads the list height from the layout.
        writeLayout(c.listHeight);
        LayerHero* layer = open(kMain);
        ASSERT_NE(layer->getAttrScrollBar(), nullptr);
        const float track = layer->getUi().attrScrollView->getContentSize().height;
        EXPECT_FLOAT_EQ(layer->getAttrScrollBar()->getThumbLength(), track * c.fraction);
    }
}

TEST_F(LayerHeroLayoutTest, OpenLevelsComeFromTheToolSystemRows) {
    own(0);
    EXPECT_EQ(open(kMain)->getWarhorseOpenLevel(), 40);
    // The new table has the row of the warbook and lacks that of the warhorse. A missing row gives
    // level 0 and not the 40 read before.
    tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10114,45\n");
    // The manager keeps tables it has read, so it is dropped to make the next screen read the new
    // one.
    DataManager::destroyInstance();
    LayerHero* layer = open(kMain);
    EXPECT_EQ(layer->getWarhorseOpenLevel(), 0);
    EXPECT_EQ(layer->getWarbookOpenLevel(), 45);
}

TEST_F(LayerHeroLayoutTest, FirstEntryAsksTheStarLightingOnceAndLeavingDropsTheController) {
    own(1);
    connect();
    // Set up before the screen opens, since entering the stage already sends the request.
    server.answer(StarsSuController::kGetStarsInfo, R"({"result":1,"data":{"sId":7,"starNum":12}})");
    LayerHero* layer = open(kMain);
    ASSERT_NE(layer->getStarsSuController(), nullptr);
    // Waits until the reply is stored, not just until the request has gone out.
    ASSERT_TRUE(runUntil([&] { return StarsSuModel::getInstance()->getStatSuInfoCount() == 1; }));
    EXPECT_EQ(count(StarsSuController::kGetStarsInfo), 1);
    EXPECT_EQ(StarsSuModel::getInstance()->getStarssSuInfo()->starId, 7);
    // The store is heard while on the stage: the star dot follows "needStar" 12 of star 7.
    HeroModel::getInstance()->notifyObservers(nullptr);
    EXPECT_TRUE(layer->getUi().mainStarsRedFlag->isVisible());

    // A pushed scene takes the screen off the stage: no controller, no store notices.
    engine::Director::getInstance()->pushScene(TalentScene::create());
    frame();
    EXPECT_EQ(layer->getStarsSuController(), nullptr);
    // With 3 stars against the 12 needed the dot should go out. That it is still lit after the
    // notice shows that the screen no longer listens.
    MainModel::getInstance()->getMainParam()->starNum = 3;
    HeroModel::getInstance()->notifyObservers(nullptr);
    EXPECT_TRUE(layer->getUi().mainStarsRedFlag->isVisible());
    // Back on the stage: the refresh makes up for it; no second request.
    engine::Director::getInstance()->popScene();
    frame();
    frame();
    // Nothing is sent to the observers after the pop, so it is the refresh on entering that puts
    // the dot out.
    EXPECT_FALSE(layer->getUi().mainStarsRedFlag->isVisible());
    EXPECT_EQ(layer->getStarsSuController(), nullptr);
    EXPECT_EQ(count(StarsSuController::kGetStarsInfo), 1);

    // A second screen after the info arrived sends nothing.
    open(kMain);
    frame();
    EXPECT_EQ(count(StarsSuController::kGetStarsInfo), 1);
}

TEST_F(LayerHeroLayoutTest, EveryEntryOffersTheScreenToTheTutorial) {
    own(0);
    LayerHero* layer = open(kMain);
    // The tutorial is offered through a callback for the next frame, so the proof is a pending
    // entry in the scheduler under the manager's key.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(GuideManager::kNextFrameKey,
                                                                             GuideManager::getInstance()));
    EXPECT_NE(layer, nullptr);
}

TEST_F(LayerHeroLayoutTest, HeroResetNoticesReachTheScreenOffTheStage) {
    own(1);
    LayerHero* layer = open(kMain);
    // Unlike the hero store's notices, which stop off the stage, those of the reset model must
    // still arrive here.
    engine::Director::getInstance()->pushScene(TalentScene::create());
    frame();
    // The reset took hero 2 away; its strip icon loses its dot on the reset model's notice.
    UIToolHeader* icon = layer->getUi().heroListIcons.at(1);
    ASSERT_EQ(icon->getTag(), 2);
    // The dot is lit by hand, so that its going out can come from nothing but the notice.
    icon->setRedIconFlag(true);
    // The "D" marks hero 2 as deleted in the store. The icon still exists at this point, because
    // the strip has not been rebuilt.
    HeroModel::getInstance()->updateData(parsedJson(R"([{"id":2,"stat":"D"}])"));
    ObserverParam param;
    param.id = 1;
    HeroResetModel::getInstance()->notifyObservers(&param);
    EXPECT_FALSE(redIconShown(icon));
}

}  // namespace
