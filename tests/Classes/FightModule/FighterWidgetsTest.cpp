/*
 * Builds the floating damage number and the fighter's health bar as engine nodes and checks their
 * children, images, layout and timing. Before each test the fixture resets the engine and writes
 * PNG files of known sizes, and the expected positions are worked out from those sizes. frames()
 * advances the main loop in steps of 0.02 s, which drives the animation test, and childOf() picks
 * a child by its type so that the tests can inspect it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightModule/HarmParam.h"
#include "FightModule/Screens/UIFighterDamage.h"
#include "FightModule/Screens/UIFighterHp.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

namespace {

// Text images 60 x 30; the frame 120 x 16 and the fill bar 116 x 12; the icons 20 x 20.
class FighterWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = support::freshEngine();
        for (const char* text : {"dodge", "critical", "restriction", "bleed", "cure2", "poisoning", "cure", "immune"}) {
            picture("Image/Fight/harm/img_zi_" + std::string(text) + ".png", 60, 30);
        }
        picture("Image/Fight/img_xueliang_1.png", 120, 16);
        picture("Image/Fight/img_xueliang_2.png", 116, 12);
        for (const char* icon : {"img_shuxing11_li.png", "img_shuxing33_zhi.png", "img_shuxing22_min.png"}) {
            picture("Image/Icon/global/" + std::string(icon), 20, 20);
        }
    }
    void TearDown() override {
        // Both steps run while folder still exists, since members are destroyed after TearDown().
        // The drain releases widgets that a test created without giving them a parent.
        support::freshEngine();
        engine::PoolManager::getInstance()->drain();
    }
    void picture(const std::string& path, int width, int height) {
        EXPECT_TRUE(support::writePng(folder.packageRoot() + path, width, height));
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    }
    // Looks at direct children only and gives the first whose dynamic type is T or derives from
    // it, or null. To find the icon inside the health bar, the bar itself has to be passed as
    // node.
    template <typename T>
    static T* childOf(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(FighterWidgetsTest, EachHarmTypeShowsItsNumberTextAndPeakScale) {
    struct Case {
        int amount;
        int harmType;
        const char* atlas;  // "" for no number
        const char* text;   // "" for no text image
        float peak;
    };
    // Critical and restriction hits grow to 2, the others to 1.5. Dodge and immune carry a text
    // but no number, and a plain hit the reverse. NONE and the values 10 and -1 still give a
    // widget, but one with no children.
    const Case cases[] = {
        {-250, HarmParam::HIT, "Image/Fight/harm/img_harm_number.png", "", 1.5f},
        {0, HarmParam::DODGE, "", "Image/Fight/harm/img_zi_dodge.png", 1.5f},
        {-480, HarmParam::CRITICAL, "Image/Fight/harm/img_critical_number.png", "Image/Fight/harm/img_zi_critical.png",
         2.0f},
        {-310, HarmParam::RESTRICTION, "Image/Fight/harm/img_restriction_number.png",
         "Image/Fight/harm/img_zi_restriction.png", 2.0f},
        {-12, HarmParam::BLEED, "Image/Fight/harm/img_bleed_number.png", "Image/Fight/harm/img_zi_bleed.png", 1.5f},
        {90, HarmParam::DRAIN, "Image/Fight/harm/img_cure_number.png", "Image/Fight/harm/img_zi_cure2.png", 1.5f},
        {-7, HarmParam::POISON, "Image/Fight/harm/img_poisoning_number.png", "Image/Fight/harm/img_zi_poisoning.png",
         1.5f},
        {250, HarmParam::CURE, "Image/Fight/harm/img_cure_number.png", "Image/Fight/harm/img_zi_cure.png", 1.5f},
        {0, HarmParam::IMMUNE, "", "Image/Fight/harm/img_zi_immune.png", 1.5f},
        {-100, HarmParam::NONE, "", "", 1.5f},
        {-100, 10, "", "", 1.5f},
        {-100, -1, "", "", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.harmType);
        UIFighterDamage* damage = UIFighterDamage::create(c.amount, c.harmType);
        ASSERT_NE(damage, nullptr);
        EXPECT_EQ(damage->getPosition(), engine::Vec2(0, 155));
        EXPECT_EQ(damage->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(damage->getPeakScale(), c.peak);
        auto* number = childOf<engine::ui::TextAtlas>(damage);
        auto* text = childOf<engine::ui::ImageView>(damage);
        EXPECT_EQ(number != nullptr, std::string(c.atlas) != "");
        EXPECT_EQ(text != nullptr, std::string(c.text) != "");
        if (number != nullptr) {
            EXPECT_EQ(number->getCharMapFile(), c.atlas);
            // The digits carry no sign: -250 shows as 250.
            EXPECT_EQ(number->getString(), std::to_string(c.amount < 0 ? -c.amount : c.amount));
            EXPECT_EQ(number->getItemWidth(), 28);
            EXPECT_EQ(number->getItemHeight(), 47);
            EXPECT_EQ(number->getStartCharMap(), "0");
        }
        if (text != nullptr) {
            EXPECT_EQ(text->getTextureName(), c.text);
        }
        // Counting the children rules out a second number or text, which childOf() would not
        // reveal.
        EXPECT_EQ(damage->getChildrenCount(), (number != nullptr ? 1u : 0u) + (text != nullptr ? 1u : 0u));
    }
}

TEST_F(FighterWidgetsTest, TextAndNumberStandSideBySideAndALoneOneIsCentred) {
    UIFighterDamage* critical = UIFighterDamage::create(-480, HarmParam::CRITICAL);
    auto* text = childOf<engine::ui::ImageView>(critical);
    auto* number = childOf<engine::ui::TextAtlas>(critical);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(number, nullptr);
    // The text first, then the number 5 to its right; the text centred on the digits' height.
    EXPECT_EQ(critical->getChildren().front(), text);
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0, 0));
    // The digits are 47 high and the text 30, so the text is raised by 8.5.
    EXPECT_EQ(text->getPosition(), engine::Vec2(0, (47 - 30) / 2.0f));
    EXPECT_EQ(number->getAnchorPoint(), engine::Vec2(0, 0));
    // The text's width of 60 plus the gap of 5.
    EXPECT_EQ(number->getPosition(), engine::Vec2(65, 0));
    // 480 has three digits of 28 each, so the width is 60 + 84 + 5 = 149.
    EXPECT_EQ(critical->getContentSize(), engine::Size(60 + 3 * 28 + 5, 47));

    // A dodge's text alone sits centred on the widget's own anchor.
    UIFighterDamage* dodge = UIFighterDamage::create(0, HarmParam::DODGE);
    auto* alone = childOf<engine::ui::ImageView>(dodge);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(alone->getPosition(), engine::Vec2(0, 0));
    // With no size the anchor adds no offset, so the centred child sits exactly on the widget's
    // position.
    EXPECT_EQ(dodge->getContentSize(), engine::Size(0, 0));
}

TEST_F(FighterWidgetsTest, NumberPopsRisesFadesAndIsGoneAfterNineTenths) {
    struct Case {
        int harmType;
        float peak;
    };
    for (const Case c : {Case{HarmParam::CRITICAL, 2.0f}, Case{HarmParam::HIT, 1.5f}, Case{HarmParam::NONE, 1.5f}}) {
        SCOPED_TRACE(c.harmType);
        engine::Node* view = engine::Node::create();
        scene->addChild(view);
        UIFighterDamage* damage = UIFighterDamage::create(-300, c.harmType);
        // The widget leaves its parent by itself at the end, and this reference keeps it alive for
        // the checks after that.
        damage->retain();
        view->addChild(damage);
        EXPECT_FLOAT_EQ(damage->getScale(), 1.0f);
        // Five steps of 0.02 s bring the scale to its peak, and three more bring it back to 1.
        frames(5);  // 0.1 s
        EXPECT_FLOAT_EQ(damage->getScale(), c.peak);
        frames(3);  // 0.16 s
        EXPECT_FLOAT_EQ(damage->getScale(), 1.0f);
        frames(17);  // 0.5 s: the hold is over
        EXPECT_EQ(damage->getPosition(), engine::Vec2(0, 155));
        EXPECT_EQ(damage->getOpacity(), 255);
        frames(10);  // 0.7 s: halfway up
        // The rise covers 120, from 155 to 275, between 0.5 s and 0.9 s, so at 0.7 s it stands at
        // 60. The tolerance takes up the rounding of the summed float steps.
        EXPECT_NEAR(damage->getPosition().y, 155 + 60, 0.5f);
        EXPECT_LT(damage->getOpacity(), 255);
        // The fade has to reach the images, so their displayed opacity is checked and not just the
        // widget's own. The NONE case has no children and skips this.
        for (engine::Node* child : damage->getChildren()) EXPECT_LT(child->getDisplayedOpacity(), 255);
        frames(9);  // 0.88 s
        // After 44 frames the widget is still attached; the 45th removes it.
        EXPECT_EQ(damage->getParent(), view);
        frames(1);  // 0.9 s
        EXPECT_EQ(damage->getParent(), nullptr);
        EXPECT_EQ(damage->getPosition(), engine::Vec2(0, 275));
        damage->release();
        view->removeFromParent();
    }
}

TEST_F(FighterWidgetsTest, HealthBarIsAFrameAndAFullBarWithTheAttributeIconWhenThereIsOne) {
    struct Case {
        int attribute;
        const char* icon;  // "" for none
    };
    // The numbers in the icon names don't follow the attribute: 2 uses 33 and 3 uses 22. The
    // values outside 1 to 3 get no icon but still a complete bar.
    const Case cases[] = {
        {1, "Image/Icon/global/img_shuxing11_li.png"},
        {2, "Image/Icon/global/img_shuxing33_zhi.png"},
        {3, "Image/Icon/global/img_shuxing22_min.png"},
        {-1, ""},
        {0, ""},
        {4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        UIFighterHp* hp = UIFighterHp::create(kEnemySide, c.attribute);
        ASSERT_NE(hp, nullptr);
        EXPECT_EQ(hp->getPosition(), engine::Vec2(0, 190));
        ASSERT_NE(hp->getFrame(), nullptr);
        ASSERT_NE(hp->getBar(), nullptr);
        EXPECT_EQ(hp->getFrame()->getTexturePath(), "Image/Fight/img_xueliang_1.png");
        EXPECT_EQ(hp->getBar()->getTextureName(), "Image/Fight/img_xueliang_2.png");
        // The bar is drawn over the frame, both centred on the widget.
        ASSERT_EQ(hp->getChildrenCount(), 2u);
        EXPECT_EQ(hp->getChildren().at(0), hp->getFrame());
        EXPECT_EQ(hp->getChildren().at(1), hp->getBar());
        EXPECT_EQ(hp->getBar()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(hp->getBar()->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(hp->getFrame()->getPosition(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(hp->getPercent(), 100.0f);

        auto* icon = childOf<engine::Sprite>(hp->getBar());
        EXPECT_EQ(icon != nullptr, std::string(c.icon) != "");
        if (icon == nullptr) continue;
        EXPECT_EQ(icon->getTexturePath(), c.icon);
        EXPECT_EQ(icon->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
        // The icon's right edge lies at x = 10 and its centre at half the bar's height of 12. At
        // scale 0.6 the 20 pixel icon is 12 wide, so it reaches from -2 to 10 and sticks out 2 to
        // the left of the bar.
        EXPECT_EQ(icon->getPosition(), engine::Vec2(10, 6));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
    }
}

TEST_F(FighterWidgetsTest, HealthBarPercentStaysWithinItsBounds) {
    UIFighterHp* hp = UIFighterHp::create(kMySide, -1);
    ASSERT_NE(hp, nullptr);
    // 250 comes after a stored 0, so reading 100 shows that the value was clamped and not ignored.
    // The inner bar has to hold the clamped value as well.
    const float cases[][2] = {{37.5f, 37.5f}, {0.0f, 0.0f}, {-20.0f, 0.0f}, {250.0f, 100.0f}, {100.0f, 100.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        hp->setPercent(c[0]);
        EXPECT_FLOAT_EQ(hp->getPercent(), c[1]);
        EXPECT_FLOAT_EQ(hp->getBar()->getPercent(), c[1]);
    }
}

}  // namespace
