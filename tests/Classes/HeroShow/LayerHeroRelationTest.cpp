#include "Widget/HeroShow/LayerHeroRelation.h"

#include "HeroScreens.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/GuideHookRecorder.h"

namespace {

class LayerHeroRelationTest : public HeroScreens {
protected:
    LayerHeroRelation* open(bool levelUp, LayerHeroRelation::Callback onClosed = nullptr) {
        LayerHeroRelation* pop = LayerHeroRelation::create(kHero, levelUp, std::move(onClosed));
        EXPECT_NE(pop, nullptr);
        if (pop != nullptr) scene->addChild(pop, 999);
        return pop;
    }
    static engine::ui::Layout* item(engine::Node* pop, int index) {
        return engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(pop, "Pnl_fateItem" + std::to_string(index));
    }
    static std::string text(engine::Node* fateItem, const char* name) {
        return engine::ui::Helper::seekWidgetByName<engine::ui::Text>(fateItem, name)->getString();
    }
};

}  // namespace

TEST_F(LayerHeroRelationTest, FatesObtainedShowEachPartnerFromNothingToItsPercentage) {
    own(10);
    LayerHeroRelation* pop = open(false);
    ASSERT_TRUE(item(pop, 1)->isVisible());
    EXPECT_EQ(text(item(pop, 1), "Text_FateNameAndLevel"), "Brothers lv2");
    EXPECT_EQ(text(item(pop, 1), "Text_OldProperty"), "Attack+0%");
    EXPECT_EQ(text(item(pop, 1), "Text_NewProperty"), "Attack+52%");  // 0.53 truncated in single precision
    EXPECT_EQ(text(item(pop, 2), "Text_NewProperty"), "HP+30%");
    EXPECT_FALSE(item(pop, 3)->isVisible());
    auto* partnerHead = dynamic_cast<UIToolHeader*>(
        engine::ui::Helper::seekChildByName(item(pop, 1), "Pnl_headIcon")->getChildren().at(0));
    ASSERT_NE(partnerHead, nullptr);
    EXPECT_EQ(partnerHead->getToolId(), 201);

    auto* ownHead = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(pop, "Pnl_headIcon");
    EXPECT_TRUE(ownHead->isVisible());
    EXPECT_FALSE(engine::ui::Helper::seekWidgetByName(pop, "Pnl_headUp")->isVisible());
    EXPECT_EQ(dynamic_cast<UIToolHeader*>(ownHead->getChildren().at(0))->getToolId(), kHero);
}

TEST_F(LayerHeroRelationTest, EnteringOffersItselfToTheTutorialOnTheNextFrame) {
    GuideHookRecorder tutorial;
    own(10);
    open(false);
    EXPECT_EQ(tutorial.nextFrame, std::vector<int>{10066});
    EXPECT_TRUE(tutorial.now.empty());
}

TEST_F(LayerHeroRelationTest, ContentFadesInOverASecondAndItsTextsWithIt) {
    own(10);
    LayerHeroRelation* pop = open(false);
    engine::Node* label = engine::ui::Helper::seekWidgetByName(item(pop, 1), "Text_NewProperty");
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 0);
    EXPECT_EQ(label->getDisplayedOpacity(), 0);
    frames(20);
    EXPECT_GT(label->getDisplayedOpacity(), 0);
    EXPECT_LT(label->getDisplayedOpacity(), 255);
    frames(31);
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 255);
    EXPECT_EQ(label->getDisplayedOpacity(), 255);
}

TEST_F(LayerHeroRelationTest, PreviousThresholdPassesOverAMatchAtTheFirstEntry) {
    struct Case {
        int advance;
        int front;
    };
    const Case cases[] = {{3, 5}, {10, 5}, {15, 10}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advance);
        relations("201" + std::to_string(100 + c.advance) + ",1,2,101,Brothers,0,0.5,0\n");
        DataManager::destroyInstance();
        own(c.advance);
        EXPECT_EQ(open(true)->getFrontAdvLv(), c.front);
    }
}

TEST_F(LayerHeroRelationTest, FateLevelUpShowsTheOldPercentageAndTheHeadsBeforeAndAfter) {
    own(10);
    LayerHeroRelation* pop = open(true);
    EXPECT_EQ(text(item(pop, 1), "Text_OldProperty"), "Attack+20%");
    EXPECT_EQ(text(item(pop, 1), "Text_NewProperty"), "Attack+52%");
    EXPECT_EQ(text(item(pop, 2), "Text_OldProperty"), "HP+10%");
    EXPECT_EQ(engine::ui::Helper::seekWidgetByName<engine::ui::Text>(pop, "Lab_adv")->getString(), "Fates rose");
    const auto head = [pop](const char* panel) {
        return dynamic_cast<UIToolHeader*>(engine::ui::Helper::seekWidgetByName(pop, panel)->getChildren().at(0));
    };
    ASSERT_NE(head("Pnl_leftHead"), nullptr);
    EXPECT_EQ(head("Pnl_leftHead")->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_2_b.png");
    EXPECT_EQ(head("Pnl_rightHead")->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_2_c.png");
}

TEST_F(LayerHeroRelationTest, MoreThanThreeFatesLeaveTheLastInTheThirdItem) {
    folder.writePackageTable(DATA_CHARACTER,
                             "id,fateHero,fateHero2\n101,201|202|203|204,-1\n201,-1,101\n202,-1,101\n"
                             "203,-1,101\n204,-1,101\n");
    relations(
        "201101,1,1,101,One,0,0.1,0\n202101,1,1,101,Two,0,0.2,0\n203101,1,1,101,Three,0,0.3,0\n"
        "204101,1,1,101,Four,0,0.4,0\n");
    Json::Value heroes(Json::arrayValue);
    for (int templateId : {101, 201, 202, 203, 204}) {
        Json::Value hero;
        hero["templateId"] = templateId;
        hero["advLvl"] = 1;
        heroes.append(hero);
    }
    HeroModel::getInstance()->initData(heroes);
    LayerHeroRelation* pop = open(false);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(item(pop, i)->isVisible());
    EXPECT_EQ(text(item(pop, 3), "Text_FateNameAndLevel"), "Four lv1");
}

TEST_F(LayerHeroRelationTest, BackgroundPlaysItsEntranceOnceThenCircles) {
    own(10);
    LayerHeroRelation* pop = open(false);
    engine::Armature* background = pop->getBackground();
    EXPECT_EQ(background->getAnimation()->getCurrentMovementID(), "Anidown");
    EXPECT_EQ(background->getBone("TIHUAN_TEXT")->getDisplayCount(), 1);
    EXPECT_EQ(background->getBone("TIHUAN_TEXT2")->getDisplayName(), "Image/Icon/ActTip/img_huodeyuanfen.png");
    frames(26);  // 30 armature frames at 60 a second
    EXPECT_EQ(background->getAnimation()->getCurrentMovementID(), "Anicircle");
    frames(60);
    EXPECT_EQ(background->getAnimation()->getCurrentMovementID(), "Anicircle");
    EXPECT_TRUE(background->getAnimation()->isPlaying());
}

TEST_F(LayerHeroRelationTest, AHeroNotOwnedIsLoggedAndLeavesTheContentTransparentButClosable) {
    own(0);
    engine::LogCapture logs;
    int closed = 0;
    LayerHeroRelation* pop = open(false, [&closed] { ++closed; });
    EXPECT_TRUE(logs.contains(LayerHeroRelation::kNotOwnedLog));
    frames(60);
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 0);

    engine::Node* mask = engine::ui::Helper::seekWidgetByName(pop, "Pnl_mask");
    engine::tap(mask->convertToWorldSpace(engine::Vec2(640, 360)));
    engine::tap(mask->convertToWorldSpace(engine::Vec2(640, 360)), 1);
    frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(clicks(), 2);
    frame();
    EXPECT_FALSE(inScene(pop));
}
