/*
 * Drives the hero screen through advance, break-through and star-up, checking where each path
 * ends: a tip, the coin purchase pop-up, a result window, the relation pop-up or a fading glow.
 * The advancing tests script the server's reply before the press, wait until the material
 * animation hangs under the advance panel, then step time past its end. The fixture gives the
 * player exactly the price of one advance, so lowering one value is enough for a refusal. Screen,
 * models and tables are shared singletons, which is why some tests destroy one before or after
 * use.
 */
#include "HeroScreenWorld.h"

#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "HeroRelation/HeroRelationModel.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hero 2 (template 2001, level 10, advance 1) may advance with 5 ore and 1000 coin; its
// next row (advance 2) has "value" 0, a break-through's end.
class LayerHeroAdvanceTest : public HeroScreenWorld {
protected:
    // The movement names must match what the screen plays: the glow test reads "Animation1" back
    // from the running armature. Stepping 0.6 s is enough to pass the end of either movement.
    LayerHeroAdvanceTest() {
        support::writeArmatureExport(tables.packageRoot() + "Image/Anijuexingjindu/Anijuexingjindu.ExportJson",
                                     {{"Anijuexingjindu", {{"light", {}}}, {{"Ani_JueXing_1", 30, false, 0, {}}}}});
        support::writeArmatureExport(tables.packageRoot() + "Image/Anijuexingmanlezi/Anijuexingmanlezi.ExportJson",
                                     {{"Anijuexingmanlezi", {{"light", {}}}, {{"Animation1", 30, false, 0, {}}}}});
        MainModel::getInstance()->getMainParam()->coin = 1000;
        holdItems({item(100, kOre, 5)});
    }
    // The advance level in the reply steers the ending: 2 reaches the row with "value" 0 and so
    // the result window, while 1 gives the ordinary ending.
    static std::string replyWith(int advLvl) {
        Json::Value data;
        data["petList"] = list({hero(2, kBlade, 10, 3, advLvl)});
        Json::Value root;
        root["result"] = 1;
        root["data"] = data;
        return reply::compact(root);
    }
    // Looks at direct children and does not descend, so the caller must name the right parent:
    // result windows hang under the layer, the glow under the advance panel. Null means no such
    // child, which the tests use to prove absence.
    template <class T>
    static T* childOf(const engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(LayerHeroAdvanceTest, AnAdvanceIsSentOnlyWhenItCanBePaid) {
    struct Case {
        const char* name;
        int level;
        int advLvl;
        int ore;
        int coin;
        const char* tip;
        bool buy;
    };
    // Each row departs in one value from the payable state of level 10, advance 1, 5 ore and 1000
    // coin, so the outcome points at one check. Short coin gives no tip but opens the purchase
    // pop-up.
    const Case cases[] = {
        {"highest", 10, 2, 5, 1000, "Highest", false},
        {"material short", 10, 1, 4, 1000, "Short of material", false},
        {"coin short", 10, 1, 5, 999, "", true},
        {"level short", 9, 1, 5, 1000, "Level too low", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, c.level, 3, c.advLvl)}));
        // Starts the bag afresh, so that the row's ore does not depend on what the constructor or
        // the row before put in.
        ToolModel::destroyInstance();
        holdItems({item(100, kOre, c.ore)});
        MainModel::getInstance()->getMainParam()->coin = c.coin;
        LayerHero* layer = open(2);
        press(layer, HERO_BTN_ADVANCE);
        EXPECT_EQ(takeTip(), c.tip);
        EXPECT_EQ(childOf<LayerCommonBuy>(running()) != nullptr, c.buy);
        // A refused press must leave no trace; an accepted one sets these to 1 and 400, as the
        // break-through test shows.
        EXPECT_EQ(layer->getAdvMatCount(), 0);
        EXPECT_EQ(store()->getBaseAttriParam()->battlePower, 0);
    }
}

TEST_F(LayerHeroAdvanceTest, ABreakThroughEndsInTheResultWindow) {
    own(1);
    connect();
    server.answer(HeroController::kAdvance, replyWith(2));
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    press(layer, HERO_BTN_BREAK);
    // Checked ahead of the wait for the animation: the press itself counts the material, notes the
    // hero, keeps the battle power of 400 and disables the button.
    EXPECT_EQ(layer->getAdvMatCount(), 1);
    EXPECT_EQ(layer->getGrowHeroId(), 2);
    EXPECT_EQ(store()->getBaseAttriParam()->battlePower, 400);
    EXPECT_FALSE(ui.btnBreak->isEnabled());
    ASSERT_TRUE(runUntil([&] { return ui.advPanel->getChildByName(LayerHero::kMaterialAnimationName) != nullptr; }));
    EXPECT_FALSE(ui.heroListView->isEnabled());
    // The gains blink.
    EXPECT_GT(ui.advAtkValue->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(count(HeroController::kAdvance), 1);
    EXPECT_EQ(reply::toInt(bodiesOf(HeroController::kAdvance).at(0), "petId"), 2);
    // Passing the animation's end removes it, enables button and list, resets the count and adds
    // the result window.
    advance(0.6f);
    EXPECT_EQ(ui.advPanel->getChildByName(LayerHero::kMaterialAnimationName), nullptr);
    EXPECT_TRUE(ui.btnBreak->isEnabled());
    EXPECT_TRUE(ui.heroListView->isEnabled());
    EXPECT_EQ(layer->getAdvMatCount(), 0);
    const LayerHeroAdvance* result = childOf<LayerHeroAdvance>(layer);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getHeroId(), 2);
    EXPECT_EQ(childOf<engine::Armature>(ui.advPanel), nullptr);
}

TEST_F(LayerHeroAdvanceTest, AnOrdinaryStepEndsInTheGlowThatFadesAway) {
    own(1);
    connect();
    server.answer(HeroController::kAdvance, replyWith(1));
    LayerHero* layer = open(2);
    const tagHeroUI& ui = layer->getUi();
    press(layer, HERO_BTN_ADVANCE);
    ASSERT_TRUE(runUntil([&] { return ui.advPanel->getChildByName(LayerHero::kMaterialAnimationName) != nullptr; }));
    advance(0.6f);
    EXPECT_EQ(childOf<LayerHeroAdvance>(layer), nullptr);
    engine::Armature* glow = childOf<engine::Armature>(ui.advPanel);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getLocalZOrder(), 999);
    EXPECT_EQ(glow->getAnimation()->getCurrentMovementID(), "Animation1");
    // A base of (250, 300) plus an offset of (28, 180) puts the glow at (278, 480).
    EXPECT_EQ(glow->getPositionX(), 250.0f + 28);
    EXPECT_EQ(glow->getPositionY(), 300.0f + 180);
    // Its end starts a fade of 1 s, after which the buttons are enabled and it is gone.
    advance(0.6f);
    // Disabled by hand, so that finding it enabled later proves the fade's end did it. After 0.5 s
    // the glow must still be there; 0.6 s more makes 1.1 s, past the fade of 1 s.
    ui.btnAdvance->setEnabled(false);
    advance(0.5f);
    ASSERT_EQ(childOf<engine::Armature>(ui.advPanel), glow);
    EXPECT_FALSE(ui.btnAdvance->isEnabled());
    advance(0.6f);
    EXPECT_EQ(childOf<engine::Armature>(ui.advPanel), nullptr);
    EXPECT_TRUE(ui.btnAdvance->isEnabled());
}

TEST_F(LayerHeroAdvanceTest, AnOrdinaryStepToAnActivationLevelWithAnOwnedPartnerOpensTheRelationPopup) {
    // The Blade's row names 2002 as its fate partner and hero 3 fills that part. Row 10138 lists 1
    // and 3, and the reply's advance level is 1.
    tables.writePackageTable(DATA_CHARACTER,
                             "id,tagTyp,atkTyp,jobType,sexTyp,apt,fateHero2,fateHero\n1001,1,1,1,0,9,-1,-1\n"
                             "2001,2,1,3,1,7,2002,2002\n2002,2,2,2,0,5,-1,-1\n");
    tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10113,40\n10114,45\n10138,1|3\n");
    EXPECT_TRUE(support::writeLayout(tables.packageRoot() + LayerHeroRelation::kLayoutFile, support::fateUpLayout()));
    // Dropped so that the tables just written are the ones read.
    DataManager::destroyInstance();
    store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, 10, 3, 1), hero(3, kArcher)}));
    connect();
    server.answer(HeroController::kAdvance, replyWith(1));
    LayerHero* layer = open(2);
    press(layer, HERO_BTN_ADVANCE);
    ASSERT_TRUE(runUntil(
        [&] { return layer->getUi().advPanel->getChildByName(LayerHero::kMaterialAnimationName) != nullptr; }));
    // The pop-up has to wait for the material animation to end.
    EXPECT_EQ(childOf<LayerHeroRelation>(layer), nullptr);
    advance(0.6f);
    EXPECT_NE(childOf<LayerHeroRelation>(layer), nullptr);
    HeroRelationModel::destroyInstance();
}

TEST_F(LayerHeroAdvanceTest, AStarUpReplyOpensItsResultWindow) {
    own(1);
    LayerHero* layer = open(2);
    // No server takes part: the reply's notification is raised on the store directly, so the layer
    // must already be open to hear it.
    ObserverParam param;
    param.id = HeroController::kStarUp;
    store()->notifyObservers(&param);
    EXPECT_NE(childOf<LayerHeroStarsUp>(layer), nullptr);
}

}  // namespace
