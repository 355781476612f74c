/*
 * Checks the skill tip panel and the icon that pops it up, against a small skill table and layouts
 * written by the fixture. The panel tests fill a SkillTips directly and read its widgets through
 * getUi. The icon tests inject touches where the icon stands and look the tip up by name under the
 * icon's parent. A frame has to run between injecting a touch and checking its effect.
 */
#include "Widget/SkillIcon.h"
#include "Widget/SkillTips.h"

#include "Utils/Tables/DataFileNames.h"
#include "Widget/SimpleRichText.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

namespace {

// Skill 7001 is an active skill (type 1) with a two-colour description; 7002 has type 7.
class SkillTipsTest : public ::testing::Test {
protected:
    SkillTipsTest() {
        scene = support::freshEngine();
        folder.writePackageTable(DATA_SKILL,
                                 "id,resId,sklTyp,name,capTxt\n"
                                 "7001,301,1,Fire,Burns|FF0000::hard\n"
                                 "7002,302,7,Odd,plain\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20008,Active\n");
        support::writeCommonWidgetLayouts(folder.packageRoot());
        support::writePng(folder.packageRoot() + "Image/Icon/global/btn_kuang_jineng_1.png", 80, 80);
    }
    ~SkillTipsTest() override { support::freshEngine(); }

    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    // The cast gives null for children of another type, so each rich text adds one. A count of 1
    // after several fills shows that the old text is replaced and not covered by a new one.
    static int richTextsIn(engine::Node* frame) {
        int count = 0;
        for (engine::Node* child : frame->getChildren()) count += dynamic_cast<SimpleRichText*>(child) != nullptr;
        return count;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(SkillTipsTest, PanelShowsTypeNameAndDescriptionByType) {
    SkillTips* tips = SkillTips::create();
    tips->setSkill(7001, 0);
    // ui holds pointers to the panel's widgets, so the one reference also shows what the later
    // setSkill calls put there.
    const tagUI_FormationSkillTips& ui = tips->getUi();
    ASSERT_NE(ui.description, nullptr);
    EXPECT_EQ(ui.typeLabel->getString(), "Active");
    EXPECT_EQ(ui.skillName->getString(), "Fire");
    EXPECT_EQ(ui.skillName->getTextColor(), engine::Color4B(231, 219, 169, 255));
    EXPECT_EQ(ui.root->getPosition(), engine::Vec2(-150.0f, -100.0f));
    auto* rich = dynamic_cast<SimpleRichText*>(ui.description->getChildByName(SkillTips::kRichTextName));
    ASSERT_NE(rich, nullptr);
    // The description Burns|FF0000::hard makes two runs of text. The markup between them is
    // dropped and both land on one line, hence Burnshard.
    EXPECT_EQ(rich->getLineTexts(), (std::vector<std::string>{"Burnshard"}));
    EXPECT_EQ(rich->getPosition(), engine::Vec2(-115.0f, 160.0f));

    tips->setSkill(7002, 0);
    // Type 7 has no label, so the text from the call before is emptied and the name's colour goes
    // to black. Nothing of type 1 may linger when a panel is reused.
    EXPECT_EQ(ui.typeLabel->getString(), "");
    EXPECT_EQ(ui.skillName->getTextColor(), engine::Color4B(0, 0, 0, 255));
    // An id that is not in the table leaves the panel as it was, so the name is still that of
    // 7002.
    tips->setSkill(9999, 0);
    EXPECT_EQ(ui.skillName->getString(), "Odd");
    EXPECT_EQ(richTextsIn(ui.description), 1);
}

TEST_F(SkillTipsTest, FlipMirrorsTheBackgroundAndShiftsTheTextsFromTheLayoutPlaces) {
    SkillTips* tips = SkillTips::create();
    const tagUI_FormationSkillTips& ui = tips->getUi();
    tips->setTipsContent(2, "a", "b", 1);
    // The repeat must not add up. The shift is taken from the place in the layout, so x is 140 +
    // 13 = 153 after both calls; taken from the current place it would reach 166.
    tips->setTipsContent(2, "a", "b", 1);
    EXPECT_FLOAT_EQ(ui.background->getRotationSkewY(), 180.0f);
    EXPECT_EQ(ui.skillName->getPosition(), engine::Vec2(153.0f, 170.0f));
    tips->setTipsContent(2, "a", "b", 0);
    EXPECT_FLOAT_EQ(ui.background->getRotationSkewY(), 0.0f);
    EXPECT_EQ(ui.skillName->getPosition(), engine::Vec2(140.0f, 170.0f));
}

TEST_F(SkillTipsTest, UnknownSkillGivesNoIcon) { EXPECT_EQ(SkillIcon::create(9999), nullptr); }

TEST_F(SkillTipsTest, HoldingTheIconShowsTheTipUntilTheTouchEnds) {
    SkillIcon* icon = SkillIcon::create(7001);
    ASSERT_NE(icon, nullptr);
    icon->setPosition(engine::Vec2(400.0f, 300.0f));
    scene->addChild(icon);
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();

    input->injectTouchBegan(0, engine::Vec2(400.0f, 300.0f));
    frame();
    EXPECT_EQ(scene->getChildByName(SkillIcon::kTipName), nullptr) << "tips are off on a new icon";
    input->injectTouchEnded(0, engine::Vec2(400.0f, 300.0f));
    frame();

    icon->setShowTips(true);
    // Both ways for a touch to finish have to take the tip down. The second round also shows that
    // a tip can come back after one has been removed.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        input->injectTouchBegan(0, engine::Vec2(400.0f, 300.0f));
        frame();
        engine::Node* tip = scene->getChildByName(SkillIcon::kTipName);
        ASSERT_NE(tip, nullptr);
        // The tip stands 150 to the left of the icon's place and 120 above it: (400 - 150, 300 +
        // 120).
        EXPECT_EQ(tip->getPosition(), engine::Vec2(250.0f, 420.0f));
        if (cancel) {
            input->injectTouchCancelled(0, engine::Vec2(400.0f, 300.0f));
        } else {
            input->injectTouchEnded(0, engine::Vec2(400.0f, 300.0f));
        }
        frame();
        EXPECT_EQ(scene->getChildByName(SkillIcon::kTipName), nullptr);
    }
}

TEST_F(SkillTipsTest, DragInsideAScrollViewCancelsAndRemovesTheTip) {
    auto* list = engine::ui::ScrollView::create();
    list->setContentSize(engine::Size(600.0f, 400.0f));
    // At its top the inner container is offset by 400 - 800 = -400, so the icon at y 600 shows at
    // 200, inside the view.
    list->setInnerContainerSize(engine::Size(600.0f, 800.0f));
    scene->addChild(list);
    SkillIcon* icon = SkillIcon::create(7001);
    icon->setShowTips(true);
    icon->setPosition(engine::Vec2(300.0f, 600.0f));  // the inner container starts at its top
    list->addChild(icon);
    // A ScrollView passes its children on to its inner container, so the tip has to be looked for
    // under the parent the icon really has, not under list.
    engine::Node* parent = icon->getParent();
    // Touches are given in world coordinates. The point is taken before the drag, which may scroll
    // the icon away from it.
    const engine::Vec2 start = icon->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));

    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, start);
    frame();
    ASSERT_NE(parent->getChildByName(SkillIcon::kTipName), nullptr);
    // After a move of 30 the list claims the touch for scrolling. The icon then gets a cancel and
    // no end, and has to remove its tip on that.
    input->injectTouchMoved(0, start + engine::Vec2(0.0f, 30.0f));
    input->injectTouchEnded(0, start + engine::Vec2(0.0f, 30.0f));
    frame();
    EXPECT_EQ(parent->getChildByName(SkillIcon::kTipName), nullptr);
}

}  // namespace
