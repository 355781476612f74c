/*
 * Drives the level-up pop-up and the controller that opens it. confirmLevelUp() records a level
 * together with the energy and stamina of that moment, and checkLevelUp() later turns the last
 * record into one pop-up, or answers false when there is none to show. Other tests build the
 * pop-up directly with open(), which leaves the controller out, and check what it derives from the
 * level and the tables. Animation, removal and scene changes move on with frame(), so those tests
 * count frames.
 */
#include "HeroModule/HeroModel.h"
#include "LevelUp/Screens/LayerLevelUp.h"
#include "LevelUp/LevelUpController.h"
#include "LevelUp/LevelUpModel.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "MainModule/MainModel.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsCamp/StarsCampModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/GuideHookRecorder.h"
#include "support/WidgetTestScreen.h"
#include "support/WritableFolder.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CityWindowLayouts.h"

#include <json/json.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Keeps the id and data of each notice. The data pointers are only compared, never followed; param
// is cast unchecked, so this observer fits only models that send an ObserverParam.
struct Heard : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        data.push_back(notice->data);
    }
    std::vector<int> ids;
    std::vector<void*> data;
};

// The main hero (picture 101) at level 12; guide rows for levels 1, 10, 11 and 12; opening
// levels 5, 10, 10 and 20; star camps opening at 8 and 12; the digits' armature with its
// 30-frame movements and pictures for 0 to 9.
class LevelUpTest : public WidgetTestScreen {
protected:
    LevelUpTest() {
        support::writeCityWindowLayouts(folder.packageRoot());
        folder.writePackageTable(DATA_CHARACTER, "id,tagTyp\n1001,1\n");
        folder.writePackageTable(DATA_TOOL, "id,resId\n1001,101\n");
        // interFace decides what the feature button does: -1 in row 10 and 10002 close the pop-up,
        // while 10001 leaves for the main city.
        folder.writePackageTable(DATA_LEVELUP_GUIDE,
                                 "id,lefTpy,leftIcon,interFace,rightIcon\n1,1,3,-1,-1\n"
                                 "10,1,7,-1,8\n11,2,7,10001,-1\n12,-1,7,10002,-1\n");
        // The levels are unsorted and 10 stands there twice. A feature that opens at the shown
        // level itself is not a next one, so after level 10 comes 20.
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10003,10\n10004,20\n10005,5\n10006,10\n");
        folder.writePackageTable(DATA_LINEUP, "id,level\n1,8\n2,12\n");
        DataManager::destroyInstance();
        for (int digit = 0; digit <= 9; ++digit)
            picture(LayerLevelUp::kDigitFolder + std::to_string(digit) + ".png", 40, 60);
        for (const char* icon : {"btn_7_1", "btn_7_2", "btn_7_3", "btn_8_3"}) {
            picture(std::string("Image/Icon/Func/") + icon + ".png", 80, 80);
        }
        picture(LayerLevelUp::kTouchHint, 200, 30);
        support::writeLevelUpArmatures(folder.packageRoot());
        support::writeSkeleton(folder.packageRoot() + "Image/HeroAction/101/101", {{"skin1"}, {{"victory", 0.6, {}}}});
        mainHeroAt(12);
    }
    ~LevelUpTest() override {
        LevelUpController::destroyInstance();
        HeroModel::destroyInstance();
        MainModel::destroyInstance();
        StarsCampModel::destroyInstance();
        DataManager::destroyInstance();
    }

    static void mainHeroAt(int level) {
        Json::Value hero;
        hero["id"] = 1;
        hero["templateId"] = 1001;
        hero["type"] = 1;
        hero["level"] = level;
        Json::Value heroes(Json::arrayValue);
        heroes.append(hero);
        HeroModel::getInstance()->initData(heroes);
    }
    static void player(int energy, int power) {
        MainModel::getInstance()->setEnergy(energy);
        MainModel::getInstance()->setPower(power);
    }
    // Bypasses the controller, so no energy or stamina is recorded first. param is a local, good
    // only until this method returns, and each close callback adds 1 to closed.
    LayerLevelUp* open(int level) {
        tagUI_LEVEL_UP_PARAM param;
        param.level = level;
        LayerLevelUp* popup = LayerLevelUp::create(&param, [this] { ++closed; });
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) scene->addChild(popup, LevelUpController::kPopupZOrder);
        return popup;
    }
    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "?"; }
    static std::string shown(const engine::Armature* digits, const char* bone) {
        return digits->getBone(bone)->getDisplayName();
    }
    int sounds(const std::string& name) const {
        int count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls())
            count += call.path == "Sound/effect/" + name + ".ogg";
        return count;
    }
    LayerLevelUp* popupInScene() const {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<LayerLevelUp*>(child)) return popup;
        }
        return nullptr;
    }

    WritableFolder writable;  // the star camp's setting
    int closed = 0;
};

TEST_F(LevelUpTest, TheLastRecordingOpensOnePopupWithEnergyAndStaminaBeforeAndNow) {
    GuideHookRecorder tutorial;
    Heard hud;
    LevelUpModel::getInstance()->addObserver(&hud);
    LevelUpController* controller = LevelUpController::getInstance();
    // Level 11 is recorded with 30 and 40, level 12 with 31 and 41, and then the player gets 50
    // and 60. The pop-up must take the last record as before and the current values as now: 31 to
    // 50 and 41 to 60.
    player(30, 40);
    controller->confirmLevelUp(11);
    player(31, 41);
    controller->confirmLevelUp(12);
    player(50, 60);
    int called = 0;
    ASSERT_TRUE(controller->checkLevelUp([&called] { ++called; }));
    LevelUpModel::getInstance()->removeObserver(&hud);

    LayerLevelUp* popup = popupInScene();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 99);
    EXPECT_EQ(hud.ids, std::vector<int>{10086});
    EXPECT_EQ(hud.data, std::vector<void*>{nullptr});
    const tagUI_Level_Up& ui = popup->getUi();
    EXPECT_EQ(text(ui.labEnergyBefore) + " " + text(ui.labEnergyAfter), "31 50");
    EXPECT_EQ(text(ui.labPowerBefore) + " " + text(ui.labPowerAfter), "41 60");
    EXPECT_EQ(shown(popup->getDigits(), "tN") + " " + shown(popup->getDigits(), "tN+"),
              "Image/UIChapter/Num/1.png Image/UIChapter/Num/2.png");
    EXPECT_EQ(sounds("yangcheng_3"), 1);
    EXPECT_EQ(tutorial.now, std::vector<int>{10034});
    // Level 12 opens the second star camp.
    EXPECT_EQ(StarsCampModel::getInstance()->getNewCampId(), 1);
    // The settings are opened again before the read, so the value must have been stored. The
    // second camp is 1 as getNewCampId() counts and 2 in the setting.
    WritableFolder::reopenSettings();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(StarsCampController::kOpenCampKey), 2);

    EXPECT_TRUE(controller->getLevelUpParam().empty());
    EXPECT_FALSE(controller->checkLevelUp([&called] { ++called; }));
    EXPECT_EQ(called, 0);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(LevelUpTest, NothingPendingOpensNothing) {
    int called = 0;
    EXPECT_FALSE(LevelUpController::getInstance()->checkLevelUp([&called] { ++called; }));
    frame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(popupInScene(), nullptr);
}

// A caller that is told of a pop-up waits for its close: with no pop-up to show, the
// level-up is used up and the caller carries on itself.
TEST_F(LevelUpTest, APopupThatCannotBeBuiltIsReportedAsNoLevelUp) {
    // std::remove() returns 0 on success, so the test stops here if the layout was never there,
    // instead of passing for the wrong reason.
    ASSERT_EQ(std::remove((folder.packageRoot() + LayerLevelUp::kLayoutFile).c_str()), 0);
    player(30, 40);
    LevelUpController::getInstance()->confirmLevelUp(12);
    int called = 0;
    EXPECT_FALSE(LevelUpController::getInstance()->checkLevelUp([&called] { ++called; }));
    frame();
    EXPECT_EQ(popupInScene(), nullptr);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(LevelUpController::getInstance()->getLevelUpParam().empty());
}

TEST_F(LevelUpTest, WideFramesButThe2436OneTakeTheWideLayout) {
    struct Case {
        float width, height;
        const char* layout;
    };
    // A width of twice the height or more takes the wide layout: 2000 by 1000 does, 1999 by 1000
    // does not. 2436 by 1125 is about 2.17 and would qualify, but keeps the normal layout.
    const Case cases[] = {{1280, 720, LayerLevelUp::kLayoutFile},
                          {2160, 1080, LayerLevelUp::kWideLayoutFile},
                          {2000, 1000, LayerLevelUp::kWideLayoutFile},
                          {1999, 1000, LayerLevelUp::kLayoutFile},
                          {2436, 1125, LayerLevelUp::kLayoutFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Director::getInstance()->getView()->setFrameSize(c.width, c.height);
        EXPECT_STREQ(LayerLevelUp::layoutFile(), c.layout);
    }
}

// A single digit goes to the tens bone and has its own movement, while the units bone keeps the
// export's display. At 47 the bones show 4 and 7; at 105 the tens part is 10, for which no picture
// exists.
TEST_F(LevelUpTest, DigitsAndTheirMovement) {
    struct Case {
        int level;
        std::string tens, units, movement;
    };
    const std::string num = LayerLevelUp::kDigitFolder;
    // From 100 the tens bone has no picture: it keeps the export's display.
    const Case cases[] = {{9, num + "9.png", "sheet_digit", "once_Copy1"},
                          {10, num + "1.png", num + "0.png", "once"},
                          {47, num + "4.png", num + "7.png", "once"},
                          {105, "sheet_digit", num + "5.png", "once"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LayerLevelUp* popup = open(c.level);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup->getDigits(), "tN"), c.tens);
        EXPECT_EQ(shown(popup->getDigits(), "tN+"), c.units);
        EXPECT_EQ(popup->getDigits()->getAnimation()->getCurrentMovementID(), c.movement);
        // Side by side, not on one point.
        const engine::Node* tens = popup->getDigits()->getBone("tN")->getDisplayRenderNode();
        const engine::Node* units = popup->getDigits()->getBone("tN+")->getDisplayRenderNode();
        EXPECT_LE(tens->convertToWorldSpace(engine::Vec2(tens->getContentSize().width, 0)).x,
                  units->convertToWorldSpace(engine::Vec2(0, 0)).x);
        popup->removeFromParent();
    }
}

TEST_F(LevelUpTest, EnergyAndStaminaPulseOnceTheDigitsComplete) {
    LayerLevelUp* popup = open(10);
    const tagUI_Level_Up& ui = popup->getUi();
    // Taken from the energy arrow and used for the power arrow as well, so the layout has to place
    // both at the same x.
    const float arrowX = ui.imgEnergyArrow->getPositionX();
    // The armature's 30 frames are not over after 24 test frames but are with the 25th, and only
    // then do the images start to pulse.
    frames(24);
    EXPECT_EQ(ui.imgEnergy->getNumberOfRunningActions(), 0u);
    frame();  // 30 frames of the armature: complete
    EXPECT_EQ(ui.imgEnergy->getNumberOfRunningActions(), 1u);
    // One pulse lasts 20 frames: 10 up to scale 1.3 with the arrow moved by 5, then 10 back. Two
    // pulses make 40, after which no action is left.
    frames(10);
    for (const engine::Node* image : {ui.imgEnergy, ui.imgPower}) EXPECT_NEAR(image->getScale(), 1.3f, 0.01f);
    EXPECT_NEAR(ui.imgPowerArrow->getPositionX(), arrowX + 5, 0.01f);
    frames(10);
    EXPECT_NEAR(ui.imgEnergy->getScale(), 1.0f, 0.01f);
    EXPECT_NEAR(ui.imgEnergyArrow->getPositionX(), arrowX, 0.01f);
    frames(20);  // the second pulse
    EXPECT_EQ(ui.imgEnergy->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ui.imgEnergyArrow->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(ui.imgPower->getScale(), 1.0f, 0.01f);
}

TEST_F(LevelUpTest, FeatureBlockFollowsTheGuideRowAndTheNextOpeningLevel) {
    struct Case {
        int level;
        bool block, newTitle, curTitle;
        std::string next;  // "" no next opening level
    };
    // Level 1 has a guide row and level 3 has none, yet both show neither the block nor a next
    // level. Rows 10 to 12 show the block, and lefTpy picks the title: 1 new, 2 current, -1
    // neither.
    const Case cases[] = {{1, false, false, false, ""},
                          {3, false, false, false, ""},
                          {10, true, true, false, "20"},
                          {11, true, false, true, "20"},
                          {12, true, false, false, "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LayerLevelUp* popup = open(c.level);
        ASSERT_NE(popup, nullptr);
        const tagUI_Level_Up& ui = popup->getUi();
        EXPECT_EQ(ui.imgNew->isVisible(), c.block);
        EXPECT_EQ(ui.imgNext->isVisible(), !c.next.empty());
        if (c.block) {
            EXPECT_EQ(ui.imgNewTitle->isVisible(), c.newTitle);
            EXPECT_EQ(ui.imgCurTitle->isVisible(), c.curTitle);
            ASSERT_NE(ui.btnFunc, nullptr);
            EXPECT_EQ(ui.btnFunc->getParent(), ui.imgNew);
            EXPECT_EQ(ui.btnFunc->getPosition(), engine::Vec2(95, 140));
            EXPECT_EQ(ui.btnFunc->getNormalTextureName() + " " + ui.btnFunc->getPressedTextureName() + " " +
                          ui.btnFunc->getDisabledTextureName(),
                      "Image/Icon/Func/btn_7_1.png Image/Icon/Func/btn_7_2.png Image/Icon/Func/btn_7_3.png");
        }
        if (!c.next.empty()) {
            EXPECT_EQ(text(ui.labNextLv), c.next);
        }
        // Only level 10's row names an icon beside the next level.
        EXPECT_EQ(ui.imgNextFunc != nullptr, c.level == 10);
        if (ui.imgNextFunc != nullptr) {
            EXPECT_EQ(ui.imgNextFunc->getTextureName(), "Image/Icon/Func/btn_8_3.png");
            EXPECT_EQ(ui.imgNextFunc->getParent(), ui.imgNext);
        }
        popup->removeFromParent();
    }
}

TEST_F(LevelUpTest, AboveEveryOpeningLevelThereIsNoNextOne) {
    // The row for level 20 keeps a missing guide row from being the reason that the next level is
    // hidden: 20 is the highest opening level and nothing lies above it.
    folder.writePackageTable(DATA_LEVELUP_GUIDE, "id,lefTpy,leftIcon,interFace,rightIcon\n20,1,7,-1,8\n");
    DataManager::destroyInstance();
    EXPECT_FALSE(open(20)->getUi().imgNext->isVisible());
}

TEST_F(LevelUpTest, TouchOrCloseButtonRunsTheCallbackOnceAndRemovesThePopupNextFrame) {
    struct Case {
        const char* what;
        int level;
        bool onButton;
    };
    // Level 3 shows no feature block, so its tap goes to the layout itself; levels 10 and 12 have
    // buttons that close the pop-up.
    const Case cases[] = {{"layout", 3, false}, {"button -1", 10, true}, {"button 10002", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closed = 0;
        LayerLevelUp* popup = open(c.level);
        engine::Node* target = c.onButton ? static_cast<engine::Node*>(popup->getUi().btnFunc) : popup->getUi().root;
        // The scene lets go of the pop-up on removal; without this extra reference getParent()
        // could be called on a freed object. release() gives the reference back once the parent
        // has been checked.
        popup->retain();
        // Two taps are sent before a frame runs, and the second one must not run the callback
        // again.
        engine::tap(target->convertToWorldSpace(engine::Vec2(target->getContentSize().width / 2, 40)));
        engine::tap(target->convertToWorldSpace(engine::Vec2(target->getContentSize().width / 2, 40)));
        frame();  // both touches, before the removal frame
        EXPECT_NE(popup->getParent(), nullptr);
        EXPECT_EQ(closed, 1);
        EXPECT_GE(clicks(), 1);
        frame();
        EXPECT_EQ(popup->getParent(), nullptr);
        popup->release();
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(LevelUpTest, MainCityButtonLeavesForTheCityWithoutTheCallback) {
    // Row 11 names 10001, so its button changes the scene. The callback belongs to a close, and
    // closed stays 0.
    LayerLevelUp* popup = open(11);
    tapOn(popup->getUi().btnFunc);
    frame();
    EXPECT_NE(dynamic_cast<MainCityLoadingScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(closed, 0);
}

}  // namespace
