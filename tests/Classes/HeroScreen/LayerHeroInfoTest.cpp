/*
 * Checks the pop-up with a hero's type, job, chip and description, and the cleanup when a hero
 * scene is left. The fixture writes character and Tool rows that each cover one variant, and the
 * player owns no heroes. Tests open the pop-up over the running scene, step a frame and read its
 * widgets, or call its button handler directly with the two halves of a press. Closing takes
 * effect over the following frames, so those tests step on before they look at the parent.
 */
#include "HeroRosterWorld.h"

#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/SceneHero.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/LayerEquipSourceLayout.h"

#include "engine/Sprite.h"
#include "engine/ui/TextAtlas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LayerHeroInfoTest : public HeroRosterWorld {
protected:
    // 51001 (type 2, job 5, chip 31033), 51002 (type 3, job 1, chip 31002 not held),
    // 51003 (type 4, job 2, no chip) and 51004 (no Tool row).
    LayerHeroInfoTest() {
        // Hero 51004 is listed here and left out of the Tool table, so its card can be built while
        // its chip and description cannot.
        tables.writePackageTable(DATA_CHARACTER,
                                 "id,name,tagTyp,atkTyp,jobType,sexTyp,apt,stars,qua\n"
                                 "41099,Lord,1,1,1,0,9,1,2\n51001,A,2,1,5,0,7,1,3\n"
                                 "51002,B,3,1,1,0,6,1,3\n51003,C,4,1,2,0,5,1,3\n"
                                 "51004,D,2,1,2,0,5,1,3\n");
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,itemInfo\n"
                                 "51001,A,1,4,1,1,4,31033,-1,About A\n51002,B,2,4,1,1,4,31002,-1,About B\n"
                                 "51003,C,5,4,1,1,4,-1,-1,About C\n"
                                 "31033,Table chip,3,3,4,999,4,51001,10,Chip\n"
                                 "31002,Chip B,4,3,4,999,4,51002,10,Chip\n");
        // The strings file names chip 31033 differently from the Tool table, to show which name
        // wins. Chip 31002 has no entry here, so its name must come from the table.
        writeStrings("<key>31033</key><string>Dictionary chip</string>");
        ownHeroes({});
    }
    // The parent holds the pop-up from here on; callers just borrow the pointer. The frame is
    // stepped so that the pop-up is on the stage before its widgets are read.
    LayerHeroInfo* openInfo(int templateId, engine::Node* parent) {
        LayerHeroInfo* info = support::present(LayerHeroInfo::create(templateId), "LayerHeroInfo");
        info->show(parent, 0);
        frame();
        return info;
    }
    static std::string picture(const engine::ui::ImageView* image) { return image->getTextureName(); }
};

TEST_F(LayerHeroInfoTest, ShowsTypeJobChipAndDescription) {
    struct Case {
        int templateId;
        const char* type;  // null: hidden
        std::string job;
        std::string chipName;
        std::string count;
    };
    // The name of the first chip comes from the strings file, not "Table chip", and the second
    // falls back to the table's "Chip B". Neither chip is held, so both counts are "0".
    const Case cases[] = {
        {51001, "img_shuxing33_zhi.png", "Image/UINewhero/job.png", "Dictionary chip", "0"},
        {51002, "img_shuxing22_min.png", "Image/Icon/global/img_shuxing1_fang.png", "Chip B", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        LayerHeroInfo* info = openInfo(c.templateId, running());
        const tagUI_HeroInfo& ui = info->getUi();
        EXPECT_EQ(ui.type->isVisible(), c.type != nullptr);
        if (c.type != nullptr) {
            EXPECT_EQ(picture(ui.type), std::string("Image/Icon/global/") + c.type);
        }
        EXPECT_EQ(picture(ui.job), c.job);
        EXPECT_EQ(ui.chipName->getString(), c.chipName);
        EXPECT_EQ(ui.chipCount->getString(), c.count);
        EXPECT_EQ(ui.description->getString(), "About " + std::string(c.templateId == 51001 ? "A" : "B"));
        EXPECT_FALSE(ui.typeText->isVisible());
        EXPECT_EQ(ui.cardPanel->getChildrenCount(), 1u);
        ASSERT_EQ(ui.chipPanel->getChildrenCount(), 1u);
        EXPECT_EQ(ui.chipPanel->getChildren().at(0)->getAnchorPoint(), engine::Vec2(0, 0));
        // Each round starts without the pop-up of the round before.
        info->removeFromParent();
    }
    // Type 4 has no picture, so the image is hidden. It is checked apart from the loop because
    // 51003 has no chip either.
    LayerHeroInfo* typeFour = openInfo(51003, running());
    EXPECT_FALSE(typeFour->getUi().type->isVisible());
}

TEST_F(LayerHeroInfoTest, WithoutAToolRowShowsTheCardOnly) {
    LayerHeroInfo* info = openInfo(51004, running());
    const tagUI_HeroInfo& ui = info->getUi();
    EXPECT_EQ(ui.cardPanel->getChildrenCount(), 1u);
    EXPECT_EQ(ui.chipPanel->getChildrenCount(), 0u);
    // Both labels keep the words of the layout, because there is no row to fill them from, and the
    // chip id stays at -1.
    EXPECT_EQ(ui.chipName->getString(), "layout text");
    EXPECT_EQ(ui.description->getString(), "layout text");
    EXPECT_EQ(info->getDebrisId(), -1);
}

TEST_F(LayerHeroInfoTest, OnlyTheCloseButtonClosesIt) {
    LayerHeroInfo* info = openInfo(51002, running());
    // A tap near the corner must not close the pop-up. Two frames leave time for a removal that
    // would be wrong.
    engine::tap(engine::Vec2(5, 5));
    frame();
    frame();
    EXPECT_EQ(info->getParent(), running());
    // Closing takes the pop-up off its parent, which may hold the last reference. The extra one
    // keeps the object alive for the check of getParent() below and is given back by release().
    info->retain();
    info->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::BEGAN, HERO_BTN_CLOSE);
    info->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, HERO_BTN_CLOSE);
    frame();
    frame();
    EXPECT_EQ(info->getParent(), nullptr);
    info->release();
}

TEST_F(LayerHeroInfoTest, WhereToGetOpensAboveThePopUpWhichStays) {
    // The layout has to be written before the press, since the source screen reads it from the
    // package when it is built.
    EXPECT_TRUE(
        support::writeLayout(tables.packageRoot() + LayerEquipSource::kLayoutFile, support::equipSourceLayout()));
    engine::Node* parent = running();
    LayerHeroInfo* info = openInfo(51002, parent);
    info->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::BEGAN, HERO_BTN_SOURCE);
    info->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, HERO_BTN_SOURCE);
    frame();
    const auto& children = parent->getChildren();
    ASSERT_GE(children.size(), 2u);
    // The newest child stands last and is drawn on top, with the pop-up right below it.
    auto* source = dynamic_cast<LayerEquipSource*>(children.back());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(children.at(children.size() - 2), info);
    // Closing the upper screen must leave the pop-up where it was.
    source->onBtnClose(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    frame();
    frame();
    EXPECT_EQ(info->getParent(), parent);
}

// Leaving either scene drops the armatures and layouts read so far.
TEST_F(LayerHeroInfoTest, LeavingEitherHeroSceneDropsTheCaches) {
    support::writeArmatureExport(tables.packageRoot() + "Image/Probe/Probe.ExportJson", {{"Probe", {{"b", {}}}, {}}});
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // The two scene classes need a cast to their common base, or the conditional expression
        // would have no single type.
        engine::Scene* scene = which == 0 ? static_cast<engine::Scene*>(SceneAllHero::create())
                                          : static_cast<engine::Scene*>(SceneHero::create(kMain));
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        // Loaded while the scene is running, because leaving it is what must drop the data. The
        // check that it is there first keeps the later null from passing for an export that was
        // never read.
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/Probe/Probe.ExportJson");
        ASSERT_NE(engine::ArmatureDataManager::getInstance()->getArmatureData("Probe"), nullptr);
        // The swap happens when the director runs its next frame, so the cache is read after that.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getArmatureData("Probe"), nullptr);
    }
}

}  // namespace
