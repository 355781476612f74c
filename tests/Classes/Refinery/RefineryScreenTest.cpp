/*
 * Plays the refinery screen through real touches: tapping and holding piles, filling the furnace
 * slots, refining, switching tabs and opening the shop. Items are put into the store before the
 * screen opens, since it builds its pile lists from there. A touch moves units from a pile to a
 * slot linked to it, and the tests compare the pile, the slot icon and the amount label. Refining
 * goes over the loopback server, whose reply rebuilds the lists at once and empties the furnace
 * later.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/Refinery/RefineryWorld.h"
#include "Refinery/Screens/RefineryLayer.h"
#include "Refinery/Screens/RefineryScene.h"
#include "ShopModule/Screens/LayerShopexc.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/RefineryLayouts.h"
#include "support/fixtures/ShopLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Helper;

// The refinery over the loopback server, pushed over the running scene. Quality-1 BaGua
// (502) yields 4 a unit, quality-2 fragments (601) 3.
class RefineryScreenTest : public linktest::LinkTest {
protected:
    RefineryScreenTest() : world(tables) {
        EXPECT_TRUE(support::writeLayout(tables.packageRoot() + RefineryLayer::kLayoutFile, support::refineryLayout()));
        EXPECT_TRUE(support::writeRefineryArmature(tables.packageRoot()));
        EXPECT_TRUE(support::writeShopLayouts(tables.packageRoot()));
        for (int quality = 1; quality <= 3; ++quality) {
            EXPECT_TRUE(support::writePng(tables.packageRoot() + UIToolHeader::getFilenameByQua(quality), 100, 100));
        }
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20212,Furnace empty\n20213,No more trigrams\n"
                                 "20214,Furnace full\n20215,No more shards\n");
        // Comes after the text table is written, so that texts read earlier are not used in its
        // place.
        DataManager::getInstance()->resetAll();
    }
    ~RefineryScreenTest() override {
        // The screen listens to the exchange store, so its scene is popped and given a frame to go
        // before that model is destroyed.
        engine::Director::getInstance()->popToRootScene();
        frame();
        ShopexcModel::destroyInstance();
    }

    // The frame after pushScene() makes the new scene the running one and lets it lay itself out,
    // which the touch positions depend on.
    RefineryLayer* open() {
        RefineryScene* scene = support::present(RefineryScene::create(true), "RefineryScene");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    static engine::Node* find(RefineryLayer* layer, const char* name) {
        return support::widget<engine::ui::Widget>(layer, name);
    }
    static engine::ui::ScrollView* list(RefineryLayer* layer) {
        return support::widget<engine::ui::ScrollView>(layer, "ScrollView_ItemList");
    }
    // Entries are named by tab and position, such as "BaGua0" or "JiuGong4". The number is the
    // place in the sorted list, not an item id, so after a rebuild the same name may stand for
    // another pile. Null when there is no such entry.
    static UIToolHeader* entry(RefineryLayer* layer, const std::string& name) {
        return dynamic_cast<UIToolHeader*>(list(layer)->getChildByName(name));
    }
    // The "LuMateril" icon of slot k (0-based), or null.
    static UIToolHeader* slotIcon(RefineryLayer* layer, int k) {
        auto* item = support::widget<engine::ui::ImageView>(layer, "Image_Item_" + std::to_string(k + 1));
        engine::Node* frame = item != nullptr ? item->getChildByName("Image_k") : nullptr;
        return frame != nullptr ? dynamic_cast<UIToolHeader*>(frame->getChildByName("LuMateril")) : nullptr;
    }
    static std::string amount(RefineryLayer* layer) {
        auto* label = support::widget<engine::ui::Text>(layer, "Label_amount");
        return label->getString();
    }
    static engine::Vec2 centre(const engine::Node* node) {
        return support::aimAt(node);
    }
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::tap(centre(node));
        frame();
    }
    // Unlike tapOn(), this leaves the finger down until release(), so that a test can let time
    // pass in between.
    void press(const engine::Node* node) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchBegan(0, centre(node));
        frame();
    }
    void release(const engine::Node* node) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchEnded(0, centre(node));
        frame();
    }
    void frames(int count) {
        // Frames of 0.02 seconds: 50 of them make one second of scene time.
        for (int i = 0; i < count; ++i) frame(0.02f);
    }

    TableFolder tables;
    RefineryTables world;
};

TEST_F(RefineryScreenTest, TheTabIsRememberedAndPilesLieInRowsOfThree) {
    // Seven piles of different sizes need three rows, so "BaGua6" is the first in the third row.
    // The 240 fragments are cut at 20 into 12 piles, "JiuGong0" to "JiuGong11", in four rows, and
    // for these the list grows from 400 to 520.
    RefineryTables::hold({RefineryTables::item(10, 502, 7), RefineryTables::item(11, 502, 6),
                          RefineryTables::item(12, 502, 5), RefineryTables::item(13, 502, 4),
                          RefineryTables::item(14, 502, 3), RefineryTables::item(15, 502, 2),
                          RefineryTables::item(16, 502, 1), RefineryTables::item(20, 601, 240)});
    RefineryLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(list(layer)->getInnerContainerSize().height, 400);
    ASSERT_NE(entry(layer, "BaGua6"), nullptr);
    EXPECT_EQ(entry(layer, "BaGua6")->getPosition(), engine::Vec2(20, 30));
    EXPECT_EQ(amount(layer), "0");

    tapOn(find(layer, "jiugong"));
    EXPECT_EQ(RefineryModel::getInstance()->getRefineryState(), 1);
    EXPECT_EQ(list(layer)->getInnerContainerSize().height, 520);
    EXPECT_NE(entry(layer, "JiuGong11"), nullptr);
    EXPECT_FALSE(find(layer, "Button_Shop_1")->isVisible());
    EXPECT_TRUE(find(layer, "Button_Shop_2")->isVisible());
    // The screen is closed and made anew. The chosen tab lives in the model, so the new layer
    // opens on it.
    engine::Director::getInstance()->popScene();
    frame();
    layer = open();
    EXPECT_NE(entry(layer, "JiuGong0"), nullptr);
    EXPECT_TRUE(dynamic_cast<engine::ui::CheckBox*>(find(layer, "jiugong"))->isSelected());
}

TEST_F(RefineryScreenTest, ATapMovesOneUnitAndTheSlotIconGivesThemAllBack) {
    RefineryTables::hold({RefineryTables::item(10, 502, 5)});
    RefineryLayer* layer = open();
    // Four taps move 4 of the 5 units into one slot, and at 4 each they yield 16. The slot's link
    // index 0 is the pile they came from; -1 means the slot is free.
    for (int i = 0; i < 4; ++i) tapOn(entry(layer, "BaGua0"));
    ASSERT_NE(slotIcon(layer, 0), nullptr);
    EXPECT_EQ(slotIcon(layer, 0)->getNum(), 4);
    EXPECT_EQ(entry(layer, "BaGua0")->getNum(), 1);
    EXPECT_EQ(amount(layer), "16");
    EXPECT_EQ(layer->getLuMateril()[0].nLinkIndex, 0);

    tapOn(slotIcon(layer, 0));
    EXPECT_EQ(entry(layer, "BaGua0")->getNum(), 5);
    EXPECT_EQ(amount(layer), "0");
    EXPECT_EQ(layer->getLuMateril()[0].nLinkIndex, -1);
    frame();  // the icon goes the frame after its touch
    EXPECT_EQ(slotIcon(layer, 0), nullptr);
}

TEST_F(RefineryScreenTest, HoldingStreamsUnitsAfterHalfASecondUntilThePileIsEmpty) {
    RefineryTables::hold({RefineryTables::item(10, 502, 10)});
    RefineryLayer* layer = open();
    UIToolHeader* pile = entry(layer, "BaGua0");
    press(pile);
    // 20 frames are 0.4 seconds, still short of the half second, so nothing has moved. The 60
    // after them are 1.2 seconds, enough for all 10 units.
    frames(20);
    EXPECT_EQ(pile->getNum(), 10);
    frames(60);
    EXPECT_EQ(pile->getNum(), 0);
    EXPECT_EQ(support::takeTip(), "No more trigrams");
    frames(20);
    // The finger is still down on the empty pile. The tip may appear only once per hold and not
    // again on every step.
    EXPECT_EQ(support::takeTip(), "");
    release(pile);
    EXPECT_EQ(slotIcon(layer, 0)->getNum(), 10);
    EXPECT_EQ(amount(layer), "40");
}

TEST_F(RefineryScreenTest, ASeventhPileFindsNoSlot) {
    RefineryTables::hold({RefineryTables::item(10, 502, 7), RefineryTables::item(11, 502, 6),
                          RefineryTables::item(12, 502, 5), RefineryTables::item(13, 502, 4),
                          RefineryTables::item(14, 502, 3), RefineryTables::item(15, 502, 2),
                          RefineryTables::item(16, 502, 1)});
    RefineryLayer* layer = open();
    // Six piles take the six slots. The refused seventh keeps its unit, since nothing may leave a
    // pile without a slot to go to.
    for (int i = 0; i < 6; ++i) tapOn(entry(layer, "BaGua" + std::to_string(i)));
    tapOn(entry(layer, "BaGua6"));
    EXPECT_EQ(support::takeTip(), "Furnace full");
    EXPECT_EQ(entry(layer, "BaGua6")->getNum(), 1);
    // One of the six still adds to its own slot.
    tapOn(entry(layer, "BaGua0"));
    EXPECT_EQ(slotIcon(layer, 0)->getNum(), 2);
}

TEST_F(RefineryScreenTest, RefiningSendsOnceAndTheResultEmptiesTheFurnaceHalfASecondLater) {
    // Item 11 held 4 units and only 1 was refined, yet the reply deletes it. The rebuilt list
    // therefore shows what the server says and not a local subtraction.
    server.answer(12010, R"({"result":1,"data":{"hunTiandan":30,"jiuZhuandan":0,)"
                         R"("itemList":[{"id":10,"templateId":502,"stack":3,"stat":"U"},{"id":11,"stat":"D"}]}})");
    connect();
    RefineryTables::hold({RefineryTables::item(10, 502, 5), RefineryTables::item(11, 502, 4)});
    RefineryLayer* layer = open();
    tapOn(find(layer, "Button_Refining"));
    EXPECT_EQ(support::takeTip(), "Furnace empty");
    tapOn(entry(layer, "BaGua0"));
    tapOn(entry(layer, "BaGua0"));
    tapOn(entry(layer, "BaGua1"));
    tapOn(find(layer, "Button_Refining"));
    // The second tap comes while the first request is still open and must not send another; the
    // size of 1 below checks this.
    tapOn(find(layer, "Button_Refining"));
    ASSERT_TRUE(runUntil([&] { return MainModel::getInstance()->getMainParam()->hunTiandan == 30; }));
    EXPECT_EQ(support::bodiesOf(server, 12010).size(), 1u);
    ASSERT_FALSE(support::bodiesOf(server, 12010).empty());
    // One entry goes out per slot, in slot order, even though both hold the same template.
    EXPECT_EQ(support::bodiesOf(server, 12010)[0],
              support::parsed(R"({"itemList":[{"itemId":502,"amount":2},{"itemId":502,"amount":1}]})"));
    auto* pill = find(layer, "Image_Pill_1");
    auto* armature = dynamic_cast<engine::Armature*>(pill->getChildByName("Anilianhua_BaGua"));
    ASSERT_NE(armature, nullptr);
    // The number at the front of the movement's name is the count of occupied slots, here 2.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "2_GE");
    // The list is rebuilt at once; the furnace keeps its icons for half a second.
    EXPECT_EQ(entry(layer, "BaGua0")->getNum(), 3);
    EXPECT_EQ(entry(layer, "BaGua1"), nullptr);
    EXPECT_EQ(amount(layer), "0");
    EXPECT_NE(slotIcon(layer, 0), nullptr);
    // 26 frames are 0.52 seconds, just past the half second after which the slots are cleared.
    frames(26);
    EXPECT_EQ(slotIcon(layer, 0), nullptr);
    EXPECT_EQ(layer->getLuMateril()[1].nItemId, 0);
}

// Every occupied slot is refined, a gap before it or not.
TEST_F(RefineryScreenTest, TheAnimationCountsEveryOccupiedSlot) {
    server.answer(12010, R"({"result":1,"data":{"hunTiandan":30,"jiuZhuandan":0}})");
    connect();
    RefineryTables::hold({RefineryTables::item(10, 502, 5), RefineryTables::item(11, 502, 4),
                          RefineryTables::item(12, 502, 3), RefineryTables::item(13, 502, 2)});
    RefineryLayer* layer = open();
    for (int i = 0; i < 4; ++i) tapOn(entry(layer, "BaGua" + std::to_string(i)));
    // Emptying slot 2 leaves slots 0, 1 and 3 in use. Counting only up to the first gap would pick
    // "2_GE".
    tapOn(slotIcon(layer, 2));
    frame();
    tapOn(find(layer, "Button_Refining"));
    ASSERT_TRUE(runUntil([&] { return MainModel::getInstance()->getMainParam()->hunTiandan == 30; }));
    auto* armature = dynamic_cast<engine::Armature*>(find(layer, "Image_Pill_1")->getChildByName("Anilianhua_BaGua"));
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "3_GE");
}

TEST_F(RefineryScreenTest, ARefusalKeepsTheFurnaceAndLetsItBeSentAgain) {
    server.answer(12010, R"({"result":0,"msg":"Cold furnace"})");
    connect();
    RefineryTables::hold({RefineryTables::item(10, 502, 5)});
    RefineryLayer* layer = open();
    tapOn(entry(layer, "BaGua0"));
    tapOn(find(layer, "Button_Refining"));
    ASSERT_TRUE(runUntil([&] { return !linktest::popups().empty(); }));
    // The furnace still holds its unit, worth 4, after the refusal. The second request shows that
    // the lock against double sending is released by a refusal too.
    EXPECT_EQ(layer->getLuMateril()[0].nAmount, 1);
    EXPECT_EQ(amount(layer), "4");
    tapOn(find(layer, "Button_Refining"));
    ASSERT_TRUE(runUntil([&] { return support::bodiesOf(server, 12010).size() == 2; }));
}

TEST_F(RefineryScreenTest, SwitchingTabsOrOpeningAShopEmptiesTheFurnace) {
    RefineryTables::hold({RefineryTables::item(10, 502, 5), RefineryTables::item(20, 601, 7)});
    RefineryLayer* layer = open();
    tapOn(entry(layer, "BaGua0"));
    tapOn(find(layer, "jiugong"));
    // Leaving the tab gives the unit back, 4 and 1 making 5 again, and cuts the link between pile
    // and slot.
    EXPECT_EQ(layer->getBaGuaList()[0].nAmount, 5);
    EXPECT_EQ(layer->getBaGuaList()[0].nLinkIndex, -1);
    EXPECT_EQ(amount(layer), "0");

    tapOn(entry(layer, "JiuGong0"));
    tapOn(find(layer, "Button_Shop_2"));
    auto* shop = dynamic_cast<LayerShopexc*>(layer->getChildren().back());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getKind(), 8);
    EXPECT_EQ(layer->getLuMateril()[0].nLinkIndex, -1);
    // The emptied furnace leaves no pile linked to it.
    EXPECT_EQ(layer->getJiuGongList()[0].nLinkIndex, -1);
    EXPECT_EQ(amount(layer), "0");
    // The countdown changes nothing; a purchase rebuilds the lists from the store.
    ShopexcModel::getInstance()->notifyChange(ShopexcModel::kCountdown);
    // The count of 6 against 7 tells a list that was left alone from one rebuilt out of the store.
    EXPECT_EQ(layer->getJiuGongList()[0].nAmount, 6);
    ShopexcModel::getInstance()->notifyChange(ShopexcModel::kBought);
    EXPECT_EQ(layer->getJiuGongList()[0].nAmount, 7);
}

// The refinery hears the exchange store from the moment it is made: a purchase made
// before any shop was opened from it rebuilds its piles.
TEST_F(RefineryScreenTest, APurchaseBeforeAnyShopWasOpenedRebuildsThePiles) {
    RefineryTables::hold({RefineryTables::item(20, 601, 7)});
    RefineryLayer* layer = open();
    // Both lists are filled when the screen opens, although the fragments' tab was not tapped.
    ASSERT_EQ(layer->getJiuGongList().size(), 1u);
    EXPECT_EQ(layer->getJiuGongList()[0].nAmount, 7);
    // Changing the store tells the screen nothing by itself. Only the kBought notice makes it read
    // the 9.
    RefineryTables::hold({RefineryTables::item(20, 601, 9)});
    ShopexcModel::getInstance()->notifyChange(ShopexcModel::kBought);
    ASSERT_EQ(layer->getJiuGongList().size(), 1u);
    EXPECT_EQ(layer->getJiuGongList()[0].nAmount, 9);
}

// The list may stop between its edges after a drag: the next tap still adds.
TEST_F(RefineryScreenTest, ADragAddsNothingAndTheNextTapDoes) {
    RefineryTables::hold({RefineryTables::item(20, 601, 240)});
    // The getter returns a reference, so this sets the tab before the screen opens, as if it had
    // been chosen on an earlier visit.
    RefineryModel::getInstance()->getRefineryState() = 1;
    RefineryLayer* layer = open();
    UIToolHeader* pile = entry(layer, "JiuGong4");
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 start = centre(pile);
    touches->injectTouchBegan(0, start);
    frame();
    // Moving the finger by 40 turns the touch into a scroll. From then on it must count neither as
    // a tap nor as a hold, even though it began on a pile.
    touches->injectTouchMoved(0, start + engine::Vec2(0, 40));
    frame(0.02f);
    EXPECT_TRUE(layer->isListScrolling());
    touches->injectTouchEnded(0, start + engine::Vec2(0, 40));
    // One second of frames is twice the hold delay, so a hold wrongly left running after the drag
    // would have moved units by now.
    frames(50);
    EXPECT_EQ(layer->getLuMateril()[0].nAmount, 0);
    tapOn(pile);
    EXPECT_EQ(layer->getLuMateril()[0].nAmount, 1);
    EXPECT_FALSE(layer->isListScrolling());
}

TEST_F(RefineryScreenTest, BackPopsAPushedRefinery) {
    engine::Scene* under = engine::Director::getInstance()->getRunningScene();
    // The scene remembered above is still on the stack under the pushed one, so going back has to
    // return this very scene and not a new one.
    RefineryLayer* layer = open();
    layer->onBack(engine::ui::Widget::TouchEventType::ENDED);
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), under);
}

}  // namespace
