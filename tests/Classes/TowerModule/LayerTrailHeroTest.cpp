#include "TowerModule/Screens/LayerTrailHero.h"

#include "Classes/HeroModule/HeroWorld.h"
#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/Screens/TrailHeroNode.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/TrialLayouts.h"

#include <gtest/gtest.h>

namespace {

using support::HeroPickerGeometry;

// A buff window that keeps the hero it was handed.
class RecordingOp : public LayerOp {
public:
    void onSelectHeroConfirm(const int& heroId) override { chosen = heroId; }
    // Stays -1 until a hero is confirmed; the heroes in these tests have ids from 11 up.
    int chosen = -1;
};

// The picker over heroes of 1200 hit points: the main hero and heroes 11 to 14 wounded,
// hero 15 (of tag type 3) at full health.
class LayerTrailHeroTest : public WidgetTestScreen {
protected:
    LayerTrailHeroTest() : heroes(folder) {
        EXPECT_TRUE(support::writeTrialLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,tagTyp,atkTyp,jobType,sexTyp,apt\n1001,1,1,1,0,9\n"
                                 "2001,2,1,3,1,7\n2002,3,2,2,0,5\n");
        // Tables loaded earlier are dropped, so the next lookup reads the rows written above.
        DataManager::destroyInstance();
    }
    ~LayerTrailHeroTest() override { TowerModel::destroyInstance(); }
    // Takes pairs of hero id and template id and stores each hero with 1200 hit points. Despite
    // the parameter's name this wounds nobody; the setHp() calls that follow do.
    void roster(std::initializer_list<std::pair<int, int>> wounded) {
        Json::Value list(Json::arrayValue);
        for (const auto& [id, templateId] : wounded) {
            Json::Value hero = HeroData::hero(id, templateId);
            hero["hp"] = 1200;
            list.append(hero);
        }
        HeroData::store()->initData(list);
    }
    LayerTrailHero* open(engine::Node* parent) {
        LayerTrailHero* picker = LayerTrailHero::create();
        parent->addChild(picker);
        return picker;
    }
    HeroData heroes;
};

TEST_F(LayerTrailHeroTest, WoundedHeroesThreeToARow) {
    roster({{11, 2001}, {12, 2001}, {13, 2002}, {14, 2001}, {15, 2002}});
    for (int id : {11, 12, 13, 14}) HeroData::store()->setHp(id, 300);
    HeroData::store()->setHp(15, 1200);
    LayerTrailHero* picker = open(scene);
    const auto& entries = picker->getEntries();
    ASSERT_EQ(entries.size(), 4u) << "the hero at full health is not offered";
    const float third = HeroPickerGeometry::kViewWidth / 3;
    // Columns are a third of the view wide, and the fourth entry wraps to x 0 on a row 190 lower
    // (310 to 120).
    const engine::Vec2 places[] = {{0, 310}, {third, 310}, {2 * third, 310}, {0, 120}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(entries[i]->getPosition(), places[i]) << i;
    EXPECT_EQ(picker->getUi().pScrollView->getInnerContainerSize().height, HeroPickerGeometry::kViewHeight);
    EXPECT_FLOAT_EQ(picker->getUi().pScrollBar->getThumbLength(), HeroPickerGeometry::kViewHeight) << "length 1";
    ASSERT_NE(entries[0]->getHpBar(), nullptr);
    // 300 of 1200 hit points make 25 percent.
    EXPECT_FLOAT_EQ(entries[0]->getHpBar()->getPercent(), 25.0f);

    auto type = [](TrailHeroNode* entry) {
        return support::widget<engine::ui::ImageView>(entry, "Img_Type")->getTextureName();
    };
    EXPECT_EQ(type(entries[0]), "Image/Icon/global/img_shuxing33_zhi.png");
    // Entry 2 is hero 13, wounded and of template 2002, which the character table gives tag type
    // 3.
    EXPECT_NE(type(entries[2]).find("img_shuxing22.png"), std::string::npos) << "tag type 3 keeps the layout's picture";
}

TEST_F(LayerTrailHeroTest, NoWoundedHeroGivesAnEmptyGrid) {
    roster({{11, 2001}});
    HeroData::store()->setHp(11, 1200);
    EXPECT_TRUE(open(scene)->getEntries().empty());
}

TEST_F(LayerTrailHeroTest, TheChoiceReachesTheBuffWindowAndThePickerGoesNextFrame) {
    roster({{11, 2001}});
    HeroData::store()->setHp(11, 600);
    auto* window = new RecordingOp();
    window->init();
    window->autorelease();
    scene->addChild(window);
    LayerTrailHero* picker = open(window);
    ASSERT_EQ(picker->getEntries().size(), 1u);
    // The extra reference keeps the picker alive after it leaves its parent, so getParent() can
    // still be asked below; release() gives it back.
    picker->retain();
    picker->getEntries()[0]->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(window->chosen, 11);
    EXPECT_EQ(picker->getParent(), window);
    frame();
    EXPECT_EQ(picker->getParent(), nullptr);
    picker->release();
}

}  // namespace
