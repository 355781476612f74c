/*
 * Checks how the open hero screen reacts to notices from the hero store and the hero-reset model.
 * The tests first put marks on widgets, such as a tag, a text or a dot, then send a notice and see
 * which marks were replaced. The last test goes through a server reply that drops the shown hero
 * and then presses the buttons that need one.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "Train/Screens/TrainScene.h"
#include "engine/ui/Layout.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

class LayerHeroNoticesTest : public HeroScreenWorld {
protected:
    // The parameter lives on this function's stack, so an observer may use its address only during
    // the call. The data stays null unless the notice carries something.
    static void notice(Observable* model, int id, void* data = nullptr) {
        ObserverParam param;
        param.id = id;
        param.data = data;
        model->notifyObservers(&param);
    }
};

TEST_F(LayerHeroNoticesTest, EveryNoticeRefreshesTheDotsAndItsOwnPanels) {
    struct Case {
        const char* name;
        bool reset;  // from the hero-reset model, else from the hero store
        int id;
        bool attributes;
        bool figure;
    };
    const Case cases[] = {
        {"redraw", false, 2, true, true},
        {"advance", false, HeroController::kAdvance, true, false},
        {"star-up", false, HeroController::kStarUp, true, false},
        {"exchange", false, HeroController::kExchangeChips, false, false},
        {"experience", false, HeroController::kUseExpItem, true, false},
        {"skill", false, 10018, false, false},
        {"put-on", false, HeroController::kEquipPutOn, true, false},
        {"reset 0", true, 0, false, false},
        {"reset 1", true, 1, false, false},
        {"other", false, 4242, false, false},
    };
    // Opens a new screen for each case, so marks left by one notice cannot influence the next.
    support::eachCase(cases, [&](const Case& c) {
        SCOPED_TRACE(c.name);
        own(2);
        LayerHero* layer = open(2);
        const tagHeroUI& ui = layer->getUi();
        // A rebuilt figure is a new node without this tag, and an attribute update overwrites the
        // marker text. Whatever survives the notice shows which panel was left alone.
        support::child(ui.figurePanel, LayerHero::kSpineName)->setTag(777);
        ui.atkLabel->setString("marker");
        // Hero 3 left the store: its strip icon loses its dot.
        UIToolHeader* gone = ui.heroListIcons.at(2);
        ASSERT_EQ(gone->getTag(), 3);
        // The dot is switched on by hand, so it can disappear only through a refresh. Even the
        // unknown id 4242 must cause one.
        gone->setRedIconFlag(true);
        store()->updateData(parsedJson(R"([{"id":3,"stat":"D"}])"));
        // The put-on notice carries the address of an int; the other cases send null.
        int item = -1;
        notice(c.reset ? static_cast<Observable*>(HeroResetModel::getInstance()) : store(), c.id,
               c.id == HeroController::kEquipPutOn ? &item : nullptr);
        EXPECT_FALSE(redIconShown(gone));
        EXPECT_EQ(ui.atkLabel->getString() != "marker", c.attributes);
        EXPECT_EQ(support::child(ui.figurePanel, LayerHero::kSpineName)->getTag() != 777, c.figure);
    });
}

TEST_F(LayerHeroNoticesTest, TheMainHerosStarDotFollowsTheStarRow) {
    struct Case {
        int starId;
        int starNum;
        bool before;
        bool shown;
    };
    // Star 7 needs 12; star 8 has no row, which keeps the dot.
    const Case cases[] = {{7, 12, false, true}, {7, 11, true, false}, {8, 99, true, true}, {8, 0, false, false}};
    own(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starId * 100 + c.starNum);
        LayerHero* layer = open(kMain);
        // For star 7 the dot starts in the opposite state to the expected one, so an update that
        // did nothing would fail. For star 8 both states are tried, as either must be kept.
        layer->getUi().mainStarsRedFlag->setVisible(c.before);
        StarsSuModel::getInstance()->getStarssSuInfo()->starId = c.starId;
        MainModel::getInstance()->getMainParam()->starNum = c.starNum;
        // An id without panels of its own still refreshes the dots, which is all this test needs.
        notice(store(), 4242);
        EXPECT_EQ(layer->getUi().mainStarsRedFlag->isVisible(), c.shown);
    }
}

// The store releases the record of a hero it drops: the screen looks the hero up again and
// the buttons that act on it do nothing.
TEST_F(LayerHeroNoticesTest, AHeroDroppedByTheStoreIsNoLongerRead) {
    own(1);
    connect();
    ToolModel::destroyInstance();
    holdItems({item(900, HeroModel::kAlmightyChip, 3)});
    // The answer has to be in place before the request is sent. Its "stat":"D" makes the store
    // drop hero 2.
    server.answer(HeroController::kAdvance, R"({"result":1,"data":{"petList":[{"id":2,"stat":"D"}]}})");
    LayerHero* layer = open(2);
    HeroController::sendHeroAdvanceMsg(2);
    ASSERT_TRUE(runUntil([&] { return store()->searchHeroById(2) == nullptr; }));
    frame();
    EXPECT_EQ(layer->getCurHero(), nullptr);
    engine::Scene* screen = running();
    // With no current hero, none of these presses may change the scene, show a tip or send a
    // request.
    for (HERO_BTN_ID id : {HERO_BTN_TRAINING, HERO_BTN_EXCHANGE_1, HERO_BTN_EXCHANGE_10, HERO_BTN_RESET}) {
        press(layer, id);
    }
    // Gives a scene change or request that was put off by a press the chance to appear before the
    // checks.
    frame();
    EXPECT_EQ(running(), screen);
    EXPECT_EQ(takeTip(), "");
    EXPECT_EQ(count(HeroController::kExchangeChips), 0);
    EXPECT_EQ(count(HeroResetController::kResetPreview), 0);
}

}  // namespace
