/*
 * Opens the formation pop-up with made-up player data and checks what it puts into its panels. The
 * sign of the player's id decides how the formation entries are read: a negative id takes them as
 * monsters, a positive one as heroes with their advance step. Panel 1 holds the avatar and the
 * formation starts at panel 2, so entry n, counted from 0, is found in panel n + 2. The fixture
 * writes the tables first, since the pop-up reads them as it is created.
 */
#include "Widget/HeroShow/LayerCommFormation.h"

#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/CommonWidgetLayouts.h"

namespace {

// A formation entry for this hero is 301 * 100 + 3 = 30103, where the last digits are the advance
// step.
constexpr int kHero = 301;

class LayerCommFormationTest : public WidgetTestScreen {
protected:
    LayerCommFormationTest() {
        layout(LayerCommFormation::kLayoutFile, support::formationLayout());
        folder.writePackageTable(DATA_MONSTER, "id,resID,qua\n9001,501,3\n9002,502,5\n");
        // Star rows are keyed by hero times 100 plus stars. There is a row for 301 with 5 stars
        // (30105) and none with 4 stars (30104).
        folder.writePackageTable(DATA_STAR_UP, "id\n30105\n");
        folder.writePackageTable(DATA_HERO_ADVANCED, "id,qua,mark\n30103,4,a\n");
    }

    LayerCommFormation* open(const PVP_PLAYER_DATA& data) {
        LayerCommFormation* pop = support::present(LayerCommFormation::create(data), "LayerCommFormation");
        scene->addChild(pop);
        return pop;
    }
    // Returns null for a missing panel, an empty one, or one whose first child is something else,
    // so a test can tell an empty place from a header without a picture.
    static UIToolHeader* headerIn(engine::Node* pop, int panelIndex) {
        auto* slot =
            support::widget<engine::ui::Layout>(pop, "Panel_hero_" + std::to_string(panelIndex));
        if (slot == nullptr || slot->getChildren().empty()) return nullptr;
        return dynamic_cast<UIToolHeader*>(slot->getChildren().at(0));
    }
    static int starsShown(const UIToolHeader* header) {
        int shown = 0;
        // Adds 1 for a star that exists and is visible and 0 otherwise, over the six star places.
        for (int i = 0; i < 6; ++i) shown += header->getStar(i) != nullptr && header->getStar(i)->isVisible();
        return shown;
    }
    static std::string icon(const UIToolHeader* header) {
        return header->getMainIcon() != nullptr ? header->getMainIcon()->getTextureName() : "";
    }
};

}  // namespace

TEST_F(LayerCommFormationTest, ComputerOpponentShowsMonstersWithTheirOwnStars) {
    PVP_PLAYER_DATA data;
    data.id = -7;
    // The first number is the monster, and -1 marks a place without one. The second number must
    // not become the stars: monster 9001 comes with 1 and shows 3, its qua.
    data.matrixIds = {{9001, 1}, {-1, 0}, {9002, 6}};
    engine::Node* pop = open(data);

    UIToolHeader* first = headerIn(pop, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(icon(first), "Image/Icon/Small/501.png");
    EXPECT_EQ(starsShown(first), 3);
    EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
    EXPECT_EQ(first->getAnchorPoint(), engine::Vec2(0, 0));
    UIToolHeader* empty = headerIn(pop, 3);
    // A computer's free place still has a header, just without a main icon; a player's hero
    // without a star row leaves no header at all.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMainIcon(), nullptr);
    UIToolHeader* third = headerIn(pop, 4);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(icon(third), "Image/Icon/Small/502.png");
    EXPECT_EQ(starsShown(third), 5);
    // The number in the mark is one less than qua, 5 - 1 = 4, and the letter after it is empty
    // because a monster has no mark.
    EXPECT_EQ(third->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_4_.png");
}

TEST_F(LayerCommFormationTest, RealPlayersHeroLooksUpItsStarRowWithoutTheAdvanceStep) {
    PVP_PLAYER_DATA data;
    data.id = 42;
    // Here the second number is the stars. The lookup must drop the step: 30103 becomes 301, and
    // with 5 stars that gives row 30105, which exists, while 4 stars give 30104, which does not.
    data.matrixIds = {{kHero * 100 + 3, 5}, {kHero * 100 + 3, 4}};
    engine::Node* pop = open(data);

    UIToolHeader* hero = headerIn(pop, 2);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(icon(hero), "Image/Icon/Small/301.png");
    EXPECT_EQ(starsShown(hero), 5);
    ASSERT_NE(hero->getCornerMark(), nullptr);
    // The mark still uses the full 30103, whose row has qua 4 and mark a: 4 - 1 = 3, followed by
    // the a.
    EXPECT_EQ(hero->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_3_a.png");
    EXPECT_EQ(headerIn(pop, 3), nullptr);  // no star row 30104: the place stays empty
}

TEST_F(LayerCommFormationTest, PlayerLabelsAndTheVipMarkFollowingTheName) {
    // A short and a long name run through the same checks, so a VIP mark at a fixed place would
    // fail for one of them.
    for (const std::string name : {"Li", "A much longer name of a player"}) {
        SCOPED_TRACE(name);
        PVP_PLAYER_DATA data;
        data.name = name;
        data.group = "Wolves";
        data.atk = 12345;
        data.level = 31;
        data.vipLevel = 7;
        data.resID = 88;
        // The pop-up of the first name stays in the scene during the second round, which is why
        // the widgets are sought from pop and not from the scene.
        engine::Node* pop = open(data);
        auto* nameLabel = support::widget<engine::ui::Text>(pop, "Label_name");
        EXPECT_EQ(nameLabel->getString(), name);
        EXPECT_EQ(support::widget<engine::ui::Text>(pop, "Label_force_1")->getString(), "12345");
        EXPECT_EQ(support::widget<engine::ui::Text>(pop, "Label_faction_1")->getString(),
                  "Wolves");
        EXPECT_FALSE(nameLabel->getChildren().empty());  // outlined
        auto* vip = support::widget<engine::ui::ImageView>(pop, "Image_VIP");
        EXPECT_EQ(vip->getTextureName(), "Image/Icon/vip/btn_VIP7.png");
        // The mark starts 10 right of where the name ends, however long the name.
        EXPECT_FLOAT_EQ(vip->getBoundingBox().getMinX(), nameLabel->getBoundingBox().getMaxX() + 10);
        // The avatar takes its picture straight from resID, without a table row for 88.
        UIToolHeader* avatar = headerIn(pop, 1);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(icon(avatar), "Image/Icon/Small/88.png");
        ASSERT_NE(avatar->getLevelLabel(), nullptr);
        EXPECT_EQ(avatar->getLevelLabel()->getString(), "31");
        // The avatar only shows who the player is, so it must not take touches.
        EXPECT_FALSE(avatar->isTouchEnabled());
    }
}

TEST_F(LayerCommFormationTest, CloseButtonClosesOnTheNextFrame) {
    LayerCommFormation* pop = open(PVP_PLAYER_DATA());
    tapOn(support::widget(pop, "Button_close"));
    EXPECT_EQ(clicks(), 1);
    // The tap alone does not remove the pop-up; it leaves the scene in the frame that runs here.
    frame();
    EXPECT_FALSE(inScene(pop));
}
