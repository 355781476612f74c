/*
 * Tests the screen of a single camp: which picture it uses, the names, stones and totals it shows,
 * and the dots on a new camp's heroes. open() fills the camp store, chooses a camp and runs the
 * scene for a frame, after which the tests read the layer's widgets. Later changes reach the
 * screen through the store's notices, so the tests alter the stored camp or touch a hero, send a
 * notice and read the widgets again.
 */
#include "Classes/StarsCamp/CampScreenWorld.h"
#include "StarsCamp/Screens/StarsCampLayerHero.h"
#include "StarsCamp/Screens/StarsCampLayerOne.h"
#include "StarsCamp/Screens/StarsCampScene.h"
#include "StarsCamp/Screens/StarsCampSceneOne.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

class StarsCampLayerOneTest : public CampScreenWorld {
protected:
    // `count` camps stored, camp `selected` chosen; the screen made.
    StarsCampLayerOne* open(int count, int selected) {
        std::vector<Json::Value> camps;
        for (int i = 0; i < count; ++i) {
            // Templates repeat after four, so a camp's place and its template differ from the
            // fifth camp on: index 4 has template 1 again.
            Json::Value camp = CampData::camp(1 + i % 4);
            CampData::slot(camp, 2, 101, {101}, {});
            camps.push_back(camp);
        }
        CampData::store()->parseCampInfoData(CampData::info(1, camps));
        // Has to follow the parse, because parseCampInfoData() sets the chosen camp from the reply
        // and would overwrite this one.
        CampData::store()->setCleckWZ(selected);
        StarsCampSceneOne* scene = support::present(StarsCampSceneOne::create(), "the camp scene");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        return support::present(scene->layer(), "the camp layer");
    }
    static engine::ui::Button* heroButton(StarsCampLayerOne* layer, int n) {
        return find<engine::ui::Button>(find(layer->ui().picture, "Panel_Hero_" + std::to_string(n)), "Button_Hero");
    }
    // One digit per hero, 1 for a visible dot. A missing dot and a hidden one both read as 0.
    static std::string dots(StarsCampLayerOne* layer) {
        std::string out;
        for (int n = 1; n <= 5; ++n) {
            engine::Node* dot = support::childOrNull(heroButton(layer, n), StarsCampLayerOne::kDotName);
            out += dot != nullptr && dot->isVisible() ? "1" : "0";
        }
        return out;
    }
};

TEST_F(StarsCampLayerOneTest, TheCampPictureFollowsTheCampsPlaceByFive) {
    const struct {
        int count;
        int selected;
        const char* picture;
    } cases[] = {{1, 0, "BPanel_Hero_1"}, {6, 5, "BPanel_Hero_1"}, {8, 7, "BPanel_Hero_3"}, {5, 4, "BPanel_Hero_5"},
                 {3, -1, "BPanel_Hero_1"}, {3, 9, "BPanel_Hero_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        StarsCampLayerOne* layer = open(c.count, c.selected);
        ASSERT_NE(layer->ui().picture, nullptr);
        EXPECT_EQ(layer->ui().picture->getName(), c.picture);
        EXPECT_FLOAT_EQ(layer->ui().picture->getScale(), 1.6f);
    }
    EXPECT_TRUE(logs.contains("camp -1 is outside the 3 camps, the first is shown"));
}

TEST_F(StarsCampLayerOneTest, HeroesStonesAndTotals) {
    StarsCampLayerOne* layer = open(1, 0);
    const UI_StarsCamp_OneCamp& ui = layer->ui();
    EXPECT_EQ(ui.left[1].heroName->getString(), "Twelve");
    EXPECT_EQ(ui.left[1].stoneName->getString(), "Gold stone");
    EXPECT_EQ(ui.left[0].stoneName->getString(), "None");
    engine::Node* cell = find(ui.picture, "Panel_Hero_2");
    EXPECT_NE(support::childOrNull(cell, StarsCampLayerOne::kStoneIconName), nullptr);
    EXPECT_EQ(support::childOrNull(find(ui.picture, "Panel_Hero_1"), StarsCampLayerOne::kStoneIconName), nullptr);
    EXPECT_EQ(greys(ui.picture), "10111");
    auto* button = find<engine::ui::Button>(ui.picture, "Button_Astrolabe");
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FALSE(button->isTouchEnabled());

    // Writes through a reference into the stored camp, so the screen cannot know of the new totals
    // until a notice arrives.
    One_StarsCamp_Attribute& camp = CampData::store()->getAllStarCampInfo()[0];
    camp.totalAtk = 120;
    camp.totalHp = 340;
    camp.totalPdd = 15;
    camp.totalMdd = 9;
    CampData::store()->notify(STARS_CAMP_EVENT_SHOP, nullptr);
    EXPECT_EQ(ui.right[0].value->getString(), "+400") << "notices 1 and 2 change nothing";
    CampData::store()->notify(STARS_CAMP_EVENT_INFO, nullptr);
    std::vector<std::string> totals;
    for (const UI_Right_attribute& row : ui.right) totals.push_back(row.value->getString());
    // The third row shows totalMdd and the fourth totalPdd; the unequal values 9 and 15 would
    // expose a swap.
    EXPECT_EQ(totals, (std::vector<std::string>{"+120", "+340", "+9", "+15"}));
    EXPECT_EQ(cell->getChildrenCount(), 3u) << "the button, the portrait and one stone icon";
}

TEST_F(StarsCampLayerOneTest, ANewCampsHeroesCarryDotsUntilTouched) {
    CampData::store()->setIsNewCamp(false);
    EXPECT_EQ(dots(open(1, 0)), "00000");

    CampData::store()->setIsNewCamp(true);
    StarsCampLayerOne* layer = open(1, 0);
    EXPECT_EQ(dots(layer), "11111");
    engine::ui::Button* third = heroButton(layer, 3);
    // The hero index passed here counts from 0 while heroButton() counts from 1, so index 2 is the
    // third hero and the third digit turns to 0.
    layer->onBtnClick(third, TouchType::BEGAN, ONECAMP_HERO, 2, third);
    layer->onBtnClick(third, TouchType::CANCELED, ONECAMP_HERO, 2, third);
    EXPECT_EQ(layer->heroPanel(), nullptr) << "a cancelled touch opens nothing";
    layer->onBtnClick(third, TouchType::ENDED, ONECAMP_HERO, 2, third);
    EXPECT_EQ(dots(layer), "11011");
    EXPECT_EQ(CampData::store()->getCleckHero(), 2);
    ASSERT_NE(layer->heroPanel(), nullptr);
    EXPECT_EQ(layer->heroPanel()->getParent(), layer);
    // A redraw must not bring back the dot that the touch removed.
    CampData::store()->notify(STARS_CAMP_EVENT_INFO, nullptr);
    EXPECT_EQ(dots(layer), "11011");
}

}  // namespace
