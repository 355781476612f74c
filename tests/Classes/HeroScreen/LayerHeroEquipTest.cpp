/*
 * Checks the hero screen's equipment slots: how worn, empty and locked slots are drawn, and which
 * window a touch on them opens. A worn slot leads to the workshop, an empty one to the put-on
 * pop-up if a spare fits and otherwise to the item's sources. The fixture writes its own tables,
 * and openWearing then fills the bag, sets the heroes and opens the screen, in that order. Later
 * tests follow the put-on request through success and refusal, and the effect played on return
 * from the workshop through the change record in SmithyModel.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroController.h"
#include "HeroModule/Screens/LayerEquipPutOn.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/Screens/SceneSmithy.h"
#include "SmithyModule/SmithyModel.h"
#include "Utils/Screen/ResourceUtils.h"
#include "engine/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The Blade (hero 2) beside the main hero (level 30): a sword (7001, weapon) with refine rows
// 200130 (fate) and 200131 (fate), 200132 (no fate); a helmet (7002, head) that sits unworn
// in the bag; a war horse (7101), which opens at 40. Empty slots show the sources of the
// setting rows' items; the earring has no setting row. Strengthen (10011) opens at 20.
class LayerHeroEquipTest : public HeroScreenWorld {
protected:
    // Ids of the owned pieces, not of their templates 7001, 7002 and 7101. The put-on pop-up, its
    // request and the workshop use these; the sources window for a material takes the template id.
    static constexpr int kSword = 100, kHelmet = 101, kHorse = 102;

    LayerHeroEquipTest() {
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount,itemInfo\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1,A hero\n2002,Archer,802,4,1,1,4,-1,-1,A hero\n"
                                 "5001,Archer chip,501,3,4,999,4,2002,30,Chips\n6001,Ore,601,5,5,999,3,-1,-1,Ore\n"
                                 "7001,Sword,701,2,2,1,3,-1,-1,Sharp\n7002,Helmet,702,2,2,1,3,-1,-1,Sturdy\n"
                                 "7101,Horse,711,2,2,1,3,-1,-1,Fast\n");
        // The helmet's numbers serve the pop-up's texts: 12.9 is cut to "12" where rounding would
        // give 13, and the share 0.05 becomes "5.00%".
        tables.writePackageTable(DATA_EQUIPMENT,
                                 "id,partTyp,stars,maxLevel,iniHp,groHp,iniHpCoe,groHpCoe\n"
                                 "7001,3,2,20,100,10,0,0\n7002,1,1,20,12.9,0,0.05,0\n"
                                 "7101,5,1,20,30,0,0,0\n");
        tables.writePackageTable(DATA_QUENCH,
                                 "id,icon,name,fate\n200130,901,Sword I,1\n200131,902,Sword II,1\n"
                                 "200132,903,Sword III,0\n200150,951,Horse I,0\n");
        // Row 10113 holds the war horse's level 40. Row 10041 names the helmet's template, and
        // that is the name the empty body slot's sources show.
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10113,40\n10114,45\n10039,7001\n10041,7002\n");
        tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10011,20\n10020,20\n10043,20\n10014,20\n10027,20\n");
        // Messages are joined from these pieces, so their spaces count: "Opens at level ", 40 and
        // "!" give the workshop's refusal, "Opens at ", 40 and " level" the war horse's.
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Opens at \n10230, level\n10008,HP\n"
                                 "10219,You have \n10220, spare\n10218,Opens at level \n10001,!\n");
        // A small layout is enough here, since the tests read just the name label of the sources
        // window.
        EXPECT_TRUE(support::writeLayout(tables.packageRoot() + LayerEquipSource::kLayoutFile,
                                         support::layout::panel("root", 1280, 720)
                                             .add(support::layout::panel("Pnl_EquipSource", 900, 600)
                                                      .add(support::layout::label("Lab_Equ_Name", "")))));
        // Must follow the writes, so that rows read earlier do not stand in for the new tables.
        DataManager::getInstance()->resetAll();
    }
    // The workshop's change record lives in a singleton and would otherwise carry over into the
    // next test.
    ~LayerHeroEquipTest() override { SmithyModel::destroyInstance(); }

    // Hero 2 wears the sword at that refine level and the horse; the helmet is spare.
    LayerHero* openWearing(int swordRefine = 0, int mainLevel = 30) {
        // Wearing is recorded on both sides and the two must agree: the item names its wearer (2,
        // or 0 for the spare helmet) and the hero names the item in its slot field. The helmet has
        // no entry on the hero.
        HeroData::holdItems(
            {item(kSword, 7001, 1, 2, 5, swordRefine), item(kHelmet, 7002, 1, 0, 1), item(kHorse, 7101, 1, 2, 3)});
        Json::Value blade = hero(2, kBlade, 10);
        blade["weapon"] = kSword;
        blade["warhorse"] = kHorse;
        // Distinct values, so that the put-on test can recognise them when the store keeps the
        // hero's attributes.
        blade["hp"] = 900;
        blade["atk"] = 120;
        blade["battlePower"] = 777;
        store()->initData(list({mainHero(kMain, mainLevel), blade}));
        return open(2);
    }
    // Adds two numbers to the common item: advLvl is the one drawn on the icon, level is the
    // refine level that picks the refine row. This name hides the four-value item, so that one has
    // to be called by its qualified name.
    static Json::Value item(int id, int templateId, int stack, int warePetId, int advLvl, int level = 0) {
        Json::Value out = HeroData::item(id, templateId, stack, warePetId);
        out["advLvl"] = advLvl;
        out["level"] = level;
        return out;
    }
    // A hidden image does not count, so a mark that exists but is switched off reads as absent.
    // Nested children are not searched.
    static bool hasPicture(const engine::Node* icon, const std::string& picture) {
        for (const engine::Node* child : icon->getChildren()) {
            const auto* image = dynamic_cast<const engine::ui::ImageView*>(child);
            if (image != nullptr && image->isVisible() && image->getTextureName() == picture) return true;
        }
        return false;
    }
    static bool hint(const engine::Node* frame, const char* name) { return support::child(frame, name)->isVisible(); }
    // The frame after the press lets a window or scene change begin before the test looks for it.
    void touchSlot(LayerHero* layer, HERO_BTN_ID id) {
        press(layer, id);
        frame();
    }
};

TEST_F(LayerHeroEquipTest, SlotsDrawTheirPieceOrTheHintsOfAnEmptySlot) {
    LayerHero* layer = openWearing();
    const tagHeroUI& ui = layer->getUi();
    ASSERT_NE(ui.weaponIcon, nullptr);
    EXPECT_TRUE(ui.weaponIcon->isVisible());
    // The picture comes from the refine row (901 at refine level 0), not from the item's own row,
    // which has 701.
    EXPECT_EQ(ui.weaponIcon->getMainIcon()->getTextureName(), ResourceUtils::getSmallIconPath(901));
    const auto* level = dynamic_cast<const engine::ui::Text*>(ui.weaponIcon->getChildByName(UIToolHeader::kLevelName));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "5");
    // Quality 3 and the Equipment row's two stars.
    ASSERT_NE(ui.weaponIcon->getAwakeningMark(), nullptr);
    EXPECT_EQ(ui.weaponIcon->getAwakeningMark()->getTextureName(), "Image/Icon/global/img_juexing_2_2.png");
    // A spare helmet can be worn; nothing fits the body.
    EXPECT_FALSE(ui.headIcon->isVisible());
    // An empty slot shows one of two hints: Image_kechuandai when a spare piece fits it,
    // Image_wuzhuangbei when none does. A worn slot shows neither, as the weapon's frame does
    // below.
    EXPECT_TRUE(hint(ui.headFrame, "Image_kechuandai"));
    EXPECT_FALSE(hint(ui.headFrame, "Image_wuzhuangbei"));
    EXPECT_FALSE(hint(ui.bodyFrame, "Image_kechuandai"));
    EXPECT_TRUE(hint(ui.bodyFrame, "Image_wuzhuangbei"));
    EXPECT_FALSE(hint(ui.weaponFrame, "Image_kechuandai"));
    EXPECT_FALSE(hint(ui.weaponFrame, "Image_wuzhuangbei"));
    // The horse waits for level 40.
    ASSERT_NE(ui.warhorseIcon->getLockImage(), nullptr);
    // The main hero is at level 30, so the lock shows although a horse is worn in the slot.
    EXPECT_TRUE(ui.warhorseIcon->getLockImage()->isVisible());
}

TEST_F(LayerHeroEquipTest, TheFateMarkNeedsTheRowsFateAndARefineLevel) {
    struct Case {
        int refine;
        bool fate;
    };
    // Both conditions are taken apart: row 200130 has fate but the refine level is 0, row 200131
    // has fate at level 1, and row 200132 has a level but no fate.
    const Case cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refine);
        LayerHero* layer = openWearing(c.refine);
        EXPECT_EQ(hasPicture(layer->getUi().weaponIcon, "Image/Icon/global/img_tianming.png"), c.fate);
    }
}

TEST_F(LayerHeroEquipTest, AMissingRefineRowIsReportedAndLeavesTheDefaultPicture) {
    // Cleared first so that the count below comes from this test, and again at the end so that the
    // expected report is not charged to a later one.
    engine::clearRecordedAssertions();
    // Refine level 4 asks for row 200134 (200130 + 4), and the table stops at 200132 for the
    // sword.
    LayerHero* layer = openWearing(4);
    EXPECT_TRUE(layer->getUi().weaponIcon->isVisible());
    // The empty frame keeps no picture of a row.
    EXPECT_EQ(layer->getUi().weaponIcon->getMainIcon(), nullptr);
    EXPECT_GE(engine::recordedAssertionCount(), 1u);
    engine::clearRecordedAssertions();
}

TEST_F(LayerHeroEquipTest, AnEmptySlotOffersItsSpareOrItsSources) {
    LayerHero* layer = openWearing();
    touchSlot(layer, HERO_BTN_EQUIP_HEAD);
    LayerEquipPutOn* popup = support::childOfKindOrNull<LayerEquipPutOn>(layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getHeroId(), 2);
    // The pop-up receives the id of the owned piece, 101, rather than its template.
    EXPECT_EQ(popup->getItemId(), kHelmet);
    // Opening the pop-up already keeps the hero's attributes as they are before the change, ahead
    // of any request.
    EXPECT_FLOAT_EQ(store()->getBaseAttriParam()->hp, 900.0f);
    EXPECT_EQ(store()->getBaseAttriParam()->battlePower, 777);
    // Taken away so that the slots touched next are not covered by an earlier window.
    popup->removeFromParent();

    struct Case {
        HERO_BTN_ID slot;
        std::string name;  // of the item whose sources show
    };
    // The spare helmet does not fit the body, so its sources window opens instead. Without a
    // setting row the earring still opens the window, with an empty name.
    const Case cases[] = {{HERO_BTN_EQUIP_BODY, "Helmet"}, {HERO_BTN_EQUIP_EARRING, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        touchSlot(layer, c.slot);
        LayerEquipSource* source = support::childOfKindOrNull<LayerEquipSource>(layer);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->getUi().pLabEquName->getString(), c.name);
        // Left in place, it would be found again in the next pass and hide what that touch opened.
        source->removeFromParent();
    }
}

TEST_F(LayerHeroEquipTest, AWornSlotOpensTheWorkshopOnceStrengtheningIsOpen) {
    LayerHero* layer = openWearing();
    engine::Scene* before = running();
    touchSlot(layer, HERO_BTN_EQUIP_WEAPON);
    // Together with the frame in touchSlot this gives the pushed workshop two frames to become the
    // running scene.
    frame();
    auto* smithy = dynamic_cast<SceneSmithy*>(running());
    ASSERT_NE(smithy, nullptr);
    EXPECT_EQ(smithy->getHeroId(), 2);
    EXPECT_EQ(smithy->getToolId(), kSword);
    EXPECT_EQ(smithy->getEquipType(), EQUIP_ITEM_TYPE_WEAPON);
    // The touch hands over hero, piece and slot but selects no operation in the workshop.
    EXPECT_EQ(smithy->getOpType(), SMITHY_OP_TYPE_NONE);
    engine::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(running(), before);

    // Raises the opening level above the main hero's 30 while the screen stays open. The next
    // touch is refused, so the level is checked at each touch and not once when the screen opens.
    tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10011,40\n");
    DataManager::getInstance()->resetAll();
    touchSlot(layer, HERO_BTN_EQUIP_WEAPON);
    frame();
    EXPECT_EQ(running(), before);
    EXPECT_EQ(takeTip(), "Opens at level 40!");
}

TEST_F(LayerHeroEquipTest, ALockedWarHorseSlotOnlyTellsItsLevel) {
    LayerHero* layer = openWearing();
    engine::Scene* before = running();
    touchSlot(layer, HERO_BTN_EQUIP_WARHORSE);
    frame();
    EXPECT_EQ(running(), before);
    // The slot's own level is what refuses the touch: strengthening is open at 20, and its tip
    // would be worded differently.
    EXPECT_EQ(takeTip(), "Opens at 40 level");
    // At 40 it is neither locked nor refused.
    layer = openWearing(0, 40);
    // The opening level is inclusive: a main hero at exactly 40 gets no lock image, and the touch
    // goes through to the workshop.
    EXPECT_EQ(layer->getUi().warhorseIcon->getLockImage(), nullptr);
    touchSlot(layer, HERO_BTN_EQUIP_WARHORSE);
    frame();
    EXPECT_NE(dynamic_cast<SceneSmithy*>(running()), nullptr);
    engine::Director::getInstance()->popScene();
    frame();
}

TEST_F(LayerHeroEquipTest, ThePutOnPopUpShowsThePieceAndAsksOnceUntilAnswered) {
    // The reply updates both sides of the wearing, the hero's head field and the item's wearer, so
    // that the slot can be redrawn as worn.
    server.answer(12006, R"({"result":1,"data":{"petList":[{"id":2,"templateId":2001,"head":101,"stat":"U"}],)"
                         R"("itemList":[{"id":101,"templateId":7002,"stack":1,"warePetId":2,"stat":"U"}]}})");
    connect();
    LayerHero* layer = openWearing();
    touchSlot(layer, HERO_BTN_EQUIP_HEAD);
    LayerEquipPutOn* popup = support::childOfKindOrNull<LayerEquipPutOn>(layer);
    ASSERT_NE(popup, nullptr);
    // The texts are looked up beneath the pop-up's first child, so that child has to be the layout
    // holding them.
    auto text = [popup](const char* name) {
        return support::widget<engine::ui::Text>(popup->getChildren().at(0), name)->getString();
    };
    EXPECT_EQ(text("Lab_Wear_Equ_Name"), "Helmet");
    EXPECT_EQ(text("Lab_Wear_Equ_Count"), "You have 1 spare");
    // 12.9 is shown whole; a fraction of the hero's own as a percentage.
    EXPECT_EQ(text("Lab_Wear_Equ_Attr_1"), "HP  12");
    EXPECT_EQ(text("Lab_Wear_Equ_Attr_2"), "HP  5.00%");
    EXPECT_EQ(text("Lab_Wear_Equ_Desc"), "Sturdy");
    EXPECT_EQ(text("Lab_Wear_Tips"), "Put it on to grow stronger");

    // Both clicks come before any frame can bring the reply; the second must be swallowed, which
    // the count of one request confirms.
    for (int i = 0; i < 2; ++i) {
        popup->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, HERO_BTN_WEAR);
    }
    // An accepted reply closes the pop-up by itself, and its disappearance is the sign that the
    // reply was handled.
    ASSERT_TRUE(runUntil([&] { return support::childOfKindOrNull<LayerEquipPutOn>(layer) == nullptr; }));
    EXPECT_EQ(count(12006), 1);
    ASSERT_FALSE(support::bodiesOf(server, 12006).empty());
    // Compares the whole body, so an extra field would fail as well as a wrong id.
    EXPECT_EQ(support::bodiesOf(server, 12006).front(), support::parsed(R"({"petId":2,"itemId":101})"));
    // The new piece's slot plays its effect; opening the slot again stops it.
    EXPECT_TRUE(layer->getUi().headIcon->isVisible());
    EXPECT_NE(layer->getUi().headIcon->getChildByName("AniZhuangbeiEffe"), nullptr);
    // Called directly rather than by a touch. The hat type stands for the head slot, whose effect
    // it stops.
    layer->popupToolInfo(EQUIP_ITEM_TYPE_HAT);
    EXPECT_EQ(layer->getUi().headIcon->getChildByName("AniZhuangbeiEffe"), nullptr);
}

TEST_F(LayerHeroEquipTest, ARefusedPutOnLeavesThePopUpOpenToTryAgain) {
    server.answer(12006, R"({"result":0,"msg":"No"})");
    connect();
    LayerHero* layer = openWearing();
    touchSlot(layer, HERO_BTN_EQUIP_HEAD);
    LayerEquipPutOn* popup = support::childOfKindOrNull<LayerEquipPutOn>(layer);
    ASSERT_NE(popup, nullptr);
    // Marked: a new pop-up may take a freed one's address.
    popup->setTag(777);
    popup->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, HERO_BTN_WEAR);
    // The waiting mark is set by the click and cleared by the refusal. Until then a further click
    // sends nothing, so the second try below has to wait for it.
    EXPECT_TRUE(popup->isWaitingReply());
    ASSERT_TRUE(runUntil([&] { return !popup->isWaitingReply(); }));
    frame();
    popup = support::childOfKindOrNull<LayerEquipPutOn>(layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 777) << "the same pop-up stays";
    popup->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, HERO_BTN_WEAR);
    // A second request reaching the server proves that the refusal released the pop-up for use.
    ASSERT_TRUE(runUntil([&] { return count(12006) == 2; }));
}

TEST_F(LayerHeroEquipTest, APutOnPopUpForAPieceNoLongerOwnedCloses) {
    LayerHero* layer = openWearing();
    // No held piece has the id 999. Creation still succeeds; the pop-up removes itself once shown,
    // within one frame.
    LayerEquipPutOn* popup = LayerEquipPutOn::create(2, 999);
    ASSERT_NE(popup, nullptr);
    popup->show(layer, 0);
    frame();
    EXPECT_EQ(support::childOfKindOrNull<LayerEquipPutOn>(layer), nullptr);
}

TEST_F(LayerHeroEquipTest, TheWorkshopsReturnPlaysTheChangedSlotsEffectAndClearsTheRecord) {
    LayerHero* layer = openWearing();
    // The third value is the hero who was changed: 2 matches the one on screen, and the 3 used
    // further down does not.
    SmithyModel::getInstance()->setEquipChangeParam({0, kSword, 2, EQUIP_ITEM_TYPE_WEAPON});
    layer->onLayerSmithyClose();
    EXPECT_NE(layer->getUi().weaponIcon->getChildByName("AniZhuangbeiEffe"), nullptr);
    // The record is cleared once it has been used, so returning again does not replay the effect.
    EXPECT_EQ(SmithyModel::getInstance()->getEquipChangeParam().nHeroId, 0);
    // Another hero's change plays nothing.
    layer->getUi().weaponIcon->removeEquipEffe();
    SmithyModel::getInstance()->setEquipChangeParam({0, kSword, 3, EQUIP_ITEM_TYPE_WEAPON});
    layer->onLayerSmithyClose();
    EXPECT_EQ(layer->getUi().weaponIcon->getChildByName("AniZhuangbeiEffe"), nullptr);
}

TEST_F(LayerHeroEquipTest, AShortMaterialOpensItsSources) {
    LayerHero* layer = openWearing();
    // The start of a touch must open nothing; the window comes when the touch ends. The number
    // passed is the template, 7001, from which the window takes the name "Sword".
    layer->onBtnMatClicked(nullptr, engine::ui::Widget::TouchEventType::BEGAN, 7001);
    EXPECT_EQ(support::childOfKindOrNull<LayerEquipSource>(layer), nullptr);
    layer->onBtnMatClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, 7001);
    LayerEquipSource* source = support::childOfKindOrNull<LayerEquipSource>(layer);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getUi().pLabEquName->getString(), "Sword");
}

}  // namespace
