/*
 * Checks what the hero screen shows for one hero: attribute texts and pictures, the centred title
 * row, the rolling count, name colours, quality particles, the figure and card, and the panel
 * slide. The tests give the player heroes, open a LayerHero on hero 2 and read the results back
 * from the widgets in getUi(). Several write fields straight into the record from getCurHero() and
 * then call the matching update method, because writing a field does not redraw by itself. The
 * tests of animation step time with frame() and advance() and compare texts or positions between
 * the steps.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroModel.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "Widget/QualityName.h"
#include "Widget/SpineAnimation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/spine/TrackEntry.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "support/Found.h"

#include "support/Outlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Helper;
using engine::ui::ImageView;

class LayerHeroLookTest : public HeroScreenWorld {
protected:
    static std::string picture(const ImageView* image) { return image->getTextureName(); }
    static int shownStars(const tagHeroUI& ui) {
        // Adds each star's visibility as 0 or 1, so it tells how many stars are visible but not
        // which ones.
        int shown = 0;
        for (const ImageView* star : ui.cardStarImages) shown += star->isVisible();
        return shown;
    }
    template <class T>
    static int count(const engine::Node* parent) {
        // Looks at direct children only. The cast yields null for other types, which adds 0, and a
        // class derived from T counts as well.
        int found = 0;
        for (const engine::Node* child : parent->getChildren()) found += dynamic_cast<const T*>(child) != nullptr;
        return found;
    }
};

TEST_F(LayerHeroLookTest, AttributesRatesAndPictures) {
    own(1);
    LayerHero* layer = open(2);
    HeroParam* hero = layer->getCurHero();
    const tagHeroUI& ui = layer->getUi();
    // A rate is shown as the plain number with a percent sign, so 15 becomes "15%" and a rate of 0
    // still gives "0%" rather than an empty text.
    hero->criPrb = 15;
    hero->miss = 0;
    hero->atk = 321;
    hero->battlePower = 4000;
    struct Case {
        int atkTyp;
        const char* text;
        const char* listPicture;
        const char* shortPicture;
    };
    // The attack type picks a word and two different pictures, one for the attribute list and one
    // for the short display, so all three are checked after each change.
    for (const Case& c : {Case{1, "Physical", "img_gongji2.png", "img_gongji.png"},
                          Case{2, "Magic", "img_fagong2.png", "img_fagong.png"}}) {
        SCOPED_TRACE(c.atkTyp);
        hero->atkTyp = c.atkTyp;
        layer->updateUIAttri();
        EXPECT_EQ(Helper::seekChildByName<engine::ui::Text>(ui.attrScrollView, "Label_gongji")->getString(), c.text);
        EXPECT_EQ(picture(Helper::seekChildByName<ImageView>(ui.attrScrollView, "Image_gongji")),
                  std::string("Image/Icon/global/") + c.listPicture);
        EXPECT_EQ(picture(ui.atkTypeImage), std::string("Image/Icon/global/") + c.shortPicture);
    }
    EXPECT_EQ(ui.critValue->getString(), "15%");
    EXPECT_EQ(ui.dodgeValue->getString(), "0%");
    EXPECT_EQ(ui.atkLabel->getString(), "321");
    EXPECT_EQ(ui.powerLabel->getString(), "4000");

    struct Picture {
        int value;
        const char* shown;  // null: unchanged for a job, hidden for a kind
    };
    const Picture jobs[] = {{1, "img_shuxing1_fang.png"},
                            {2, "img_shuxing1_gong.png"},
                            {3, "img_shuxing1_fu.png"},
                            {4, "img_shuxing1_xian.png"},
                            {5, nullptr}};
    for (const Picture& job : jobs) {
        SCOPED_TRACE(job.value);
        hero->jobType = job.value;
        // Read after the field is written but before the update, so it still holds the previous
        // job's picture. For job 5 that is img_shuxing1_xian.png from job 4, which makes the order
        // of the table matter.
        const std::string before = picture(ui.jobImage);
        layer->updateUIAttri();
        const std::string expected = job.shown ? std::string("Image/Icon/global/") + job.shown : before;
        EXPECT_EQ(picture(ui.jobImage), expected);
        EXPECT_EQ(picture(ui.attrTypeImage1), expected);
    }
    // The numbers in the picture names do not follow the kinds: kind 2 takes the 33 picture and
    // kind 3 the 22 picture. Kind 4 comes last, when the image is visible, so the check proves
    // that it gets hidden.
    const Picture kinds[] = {
        {1, "img_shuxing11_li.png"}, {2, "img_shuxing33_zhi.png"}, {3, "img_shuxing22_min.png"}, {4, nullptr}};
    for (const Picture& kind : kinds) {
        SCOPED_TRACE(kind.value);
        hero->tagTyp = kind.value;
        layer->updateUIAttri();
        EXPECT_EQ(ui.attrTypeImage->isVisible(), kind.shown != nullptr);
        if (kind.shown) {
            EXPECT_EQ(picture(ui.attrTypeImage), std::string("Image/Icon/global/") + kind.shown);
        }
    }
    // Covers none, some and all six stars, each set on top of the previous count.
    for (int stars : {0, 4, 6}) {
        hero->stars = stars;
        layer->updateUIAttri();
        EXPECT_EQ(shownStars(ui), stars);
    }
}

TEST_F(LayerHeroLookTest, TitleDotAndNameStandCentredInOneRow) {
    own(1);
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    // The row is 300 wide, the title 80 and the dot 10.
    const float name = ui.nameLabel->getContentSize().width;
    // Half of the space left over is the row's left edge, and 40 is half the title's width. A name
    // 110 wide leaves 100, so the title stands at 50 + 40 = 90, the dot at 130 and the name at
    // 135. The name's width is measured because it depends on the text.
    const float titleX = (300 - (80 + 10 + name)) / 2 + 40;
    EXPECT_FLOAT_EQ(ui.titleImage->getPositionX(), titleX);
    EXPECT_FLOAT_EQ(support::child(ui.titleImage->getParent(), "Image_dian")->getPositionX(), titleX + 40);
    EXPECT_FLOAT_EQ(ui.nameLabel->getPositionX(), titleX + 45);
}

TEST_F(LayerHeroLookTest, RollingCountClimbsDigitByDigit) {
    own(1);
    LayerHero* layer = open(2);
    HeroParam* hero = layer->getCurHero();
    const tagHeroUI& ui = layer->getUi();
    // The gap from 1000 to 1305 is 305. Each step adds one unit for every digit of the remaining
    // gap that is not 0, so 101 is added three times (305, 204, 103) and then 1 twice.
    hero->hp = 1305;
    hero->atk = 50;
    store()->setBaseAttriParam({1000, 0, 0, 0, 0});
    ASSERT_TRUE(layer->addAnimationAttri(hero));
    // The label starts at the snapshot's value, so the recorded texts begin with "1000".
    ui.hpLabel->setString("1000");
    std::vector<std::string> shown;
    // The hp snapshot turning 0 marks the end of the count. The limit of 40 frames keeps a count
    // that never finishes from hanging the test.
    for (int i = 0; i < 40 && store()->getBaseAttriParam()->hp != 0; ++i) {
        frame(0.02f);
        // Records a text only when it differs from the last one, so the expected list does not
        // depend on how many frames a step takes.
        if (shown.empty() || shown.back() != ui.hpLabel->getString()) shown.push_back(ui.hpLabel->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1000", "1101", "1202", "1303", "1304", "1305"}));
    // The attack's snapshot was 0: never rolled.
    EXPECT_EQ(ui.atkLabel->getString(), "0");
    // More time after the end must not push the label past its target.
    const std::string last = ui.hpLabel->getString();
    advance(0.5f);
    EXPECT_EQ(ui.hpLabel->getString(), last);
    // A zero snapshot is no old value.
    store()->setBaseAttriParam({0, 0, 0, 0, 0});
    EXPECT_FALSE(layer->addAnimationAttri(hero));
}

TEST_F(LayerHeroLookTest, SwitchingHeroesStopsTheCountAtItsNextStep) {
    own(2);
    LayerHero* layer = open(2);
    HeroParam* hero = layer->getCurHero();
    hero->hp = 1305;
    store()->setBaseAttriParam({1000, 0, 0, 0, 0});
    ASSERT_TRUE(layer->addAnimationAttri(hero));
    // The switch happens while hero 2's count is still running, and the label is read right after
    // it, so any later step of the old count would show as a changed text.
    layer->setCurrentHeroId(3);
    const std::string shown = layer->getUi().hpLabel->getString();
    advance(0.3f);
    EXPECT_EQ(layer->getUi().hpLabel->getString(), shown);
    // An unchanged label alone could hide a callback that still runs without effect, so the
    // schedule for this layer is checked too.
    EXPECT_FALSE(
        engine::Director::getInstance()->getScheduler()->isScheduled(&LayerHero::onUpdateAnimationAttri, layer));
}

TEST_F(LayerHeroLookTest, NameColoursByQuality) {
    own(1);
    LayerHero* layer = open(2);
    engine::ui::Text* label = layer->getUi().nameLabel;
    struct Case {
        int quality;
        engine::Color4B colour;
        engine::Color4B outline;
    };
    // Quality 7 keeps the colour and the outline of quality 6 before it, around its name.
    const Case cases[] = {{1, {255, 255, 255, 255}, {98, 62, 23, 255}}, {2, {169, 255, 93, 255}, {16, 96, 20, 255}},
                          {3, {132, 255, 239, 255}, {43, 63, 130, 255}}, {4, {231, 157, 255, 255}, {65, 23, 107, 255}},
                          {5, {250, 255, 106, 255}, {101, 39, 12, 255}}, {6, {255, 0, 0, 255}, {99, 6, 6, 255}},
                          {7, {255, 0, 0, 255}, {99, 6, 6, 255}}};
    // The same label goes through all the cases in ascending order. Quality 7 is expected to keep
    // what quality 6 left, so it has to run straight after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        setQualityName(label, "Blade " + std::to_string(c.quality), c.quality);
        EXPECT_EQ(label->getString(), "Blade " + std::to_string(c.quality));
        // The alpha of the text colour is not compared, while the outline is compared as a whole
        // colour.
        EXPECT_EQ(label->getTextColor().r, c.colour.r);
        EXPECT_EQ(label->getTextColor().g, c.colour.g);
        EXPECT_EQ(label->getTextColor().b, c.colour.b);
        EXPECT_TRUE(support::outlinedWithItsText(label));
        EXPECT_EQ(outlineOf(label).colour, c.outline);
    }
}

TEST_F(LayerHeroLookTest, ParticlesByQuality) {
    own(1);
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    struct Case {
        int quality;
        const char* back;
        const char* front;
    };
    const Case cases[] = {{1, "white_back", nullptr},
                          {2, "green_back", nullptr},
                          {3, "blue_back", "blue_front"},
                          {4, "purple_back", "purple_front"},
                          {5, "orange_back", "orange_front"},
                          {6, "red_back", "red_front"},
                          {7, nullptr, nullptr}};
    // Qualities 1 and 2 have a back effect only, 3 to 6 have both, and 7 has none. As 7 follows 6,
    // both effects are visible before it and must be hidden by the update.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        layer->getCurHero()->qua = c.quality;
        layer->updateHeroParticle();
        EXPECT_EQ(ui.particleBack->isVisible(), c.back != nullptr);
        EXPECT_EQ(ui.particleFront->isVisible(), c.front != nullptr);
        // A null name means hidden, and a null pointer must not be compared with a string, so the
        // movement is checked only where one is expected.
        if (c.back) {
            EXPECT_EQ(ui.particleBack->getAnimation()->getCurrentMovementID(), c.back);
        }
        if (c.front) {
            EXPECT_EQ(ui.particleFront->getAnimation()->getCurrentMovementID(), c.front);
        }
    }
}

TEST_F(LayerHeroLookTest, SwitchingTwiceLeavesOneFigureAndOneCard) {
    own(2);
    LayerHero* layer = open(2);
    // Leaves hero 2 and returns to it, so a figure or card that was added without removing the
    // earlier one would be counted twice.
    layer->setCurrentHeroId(3);
    layer->setCurrentHeroId(2);
    const tagHeroUI& ui = layer->getUi();
    int figures = 0;
    // Counts by hand because a lookup by name gives back one node and would not reveal a second.
    for (const engine::Node* child : ui.figurePanel->getChildren())
        figures += child->getName() == LayerHero::kSpineName;
    EXPECT_EQ(figures, 1);
    auto* figure = dynamic_cast<SpineAnimation*>(ui.figurePanel->getChildByName(LayerHero::kSpineName));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getLocalZOrder(), 1);
    ASSERT_NE(figure->getCurrent(0), nullptr);
    EXPECT_EQ(figure->getCurrent(0)->getAnimationName(), "wait");
    EXPECT_TRUE(figure->getCurrent(0)->getLoop());
    EXPECT_EQ(count<UICardHead>(ui.cardPanel), 1);
    // The stored card pointer must be the card that hangs in the panel, not one that was replaced.
    EXPECT_EQ(ui.heroCard->getParent(), ui.cardPanel);
}

TEST_F(LayerHeroLookTest, ThePanelSlidesInAndRestartsForAnotherPanel) {
    own(1);
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    EXPECT_FLOAT_EQ(ui.cardPanel->getPositionX(), ui.cardPanelPos.x + LayerHero::kSlideDistance);
    // Far enough to have moved but not checked for an exact place, so the test does not fix the
    // easing.
    advance(0.2f);
    EXPECT_LT(ui.cardPanel->getPositionX(), ui.cardPanelPos.x + LayerHero::kSlideDistance);
    // Another panel opens before the first slide has had its full time, and it must start from the
    // whole distance instead of taking over the progress made so far.
    press(layer, HERO_BTN_ATTRIBUTES);
    EXPECT_FLOAT_EQ(ui.attrPanel->getPositionX(), ui.attrPanelPos.x + LayerHero::kSlideDistance);
    // Long enough for the slide to end exactly at the stored layout position, with the height
    // unchanged.
    advance(0.42f);
    EXPECT_FLOAT_EQ(ui.attrPanel->getPositionX(), ui.attrPanelPos.x);
    EXPECT_FLOAT_EQ(ui.attrPanel->getPositionY(), ui.attrPanelPos.y);
}

}  // namespace
