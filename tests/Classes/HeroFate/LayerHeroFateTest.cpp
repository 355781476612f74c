/*
 * Drives the hero fate screen against a scripted server and checks what it draws and what the fate
 * model holds afterwards. A test opens the layer, usually from a fate list, calls its button
 * handlers directly and runs frames until the queued reply has been applied. Server positions
 * count from 1 and slots from 0, so a record at position 5 is drawn in slot 4. The model is a
 * singleton, so tests that loop over cases destroy it each round, and close the old screen before
 * opening the next.
 */
#include "FateWorld.h"
#include "ToolModule/CustomPop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// The strip cell of a hero carries this mark while the hero sits in a slot without a tie. Tying
// swaps it for the mark below, unbinding brings it back, and taking the hero out of the slot
// clears it.
constexpr const char* kPlaced = "Image/Icon/global/img_kejieyuan.png";
constexpr const char* kTied = "Image/Icon/global/img_yijieyuan.png";

// Adds reply builders to the shared fixture. Each builder returns a whole server answer with
// result 1, so a test has to spell out just the hero and the values it cares about.
class LayerHeroFateTest : public FateWorld {
protected:
    // Heroes 2 and 3 tied in slots 0 and 4, heroes 4 and 5 free.
    LayerHeroFate* openTwoTied() {
        // own(4) gives heroes 2 to 5 besides the main hero. Positions 1 and 5 in the list become
        // slots 0 and 4.
        own(4);
        return open(fateList({fate(2, 1), fate(3, 5, 0.2, 2, "hp")}));
    }
    // The item entry sets the stack of item 900 to 1, so a test that held 3 can see that the
    // reply, not the button press, changed the bag.
    static std::string bindReply(int petId, double value = 0.1, int quality = 3) {
        return R"({"result":1,"data":{"petId":)" + std::to_string(petId) + R"(,"propTyp":"atk","propVal":)" +
               std::to_string(value) + R"(,"qua":)" + std::to_string(quality) +
               R"(,"petList":[],"itemList":[{"id":900,"templateId":6001,"stack":1,"stat":"U"}]}})";
    }
    // The empty item list leaves the bag as it was. The quality defaults to 5, which the replace
    // test later expects on the record.
    static std::string refreshReply(int petId, double oldValue, double newValue, int quality = 5) {
        return R"({"result":1,"data":{"petId":)" + std::to_string(petId) + R"(,"oldVal":)" + std::to_string(oldValue) +
               R"(,"newVal":)" + std::to_string(newValue) + R"(,"qua":)" + std::to_string(quality) +
               R"(,"itemList":[]}})";
    }
    // Serves both the replace and the cancel request. It carries no bonus, so whatever value the
    // record has afterwards must come from what the model already held.
    static std::string petReply(int petId) {
        return R"({"result":1,"data":{"petId":)" + std::to_string(petId) + R"(,"petList":[]}})";
    }
    // The handler takes the slot index and the slot's tag, so the tag is read at the moment of the
    // tap: a hero id, -99 or -100.
    static void tapSlot(LayerHeroFate* layer, int i) { layer->onBtnFateClicked(i, slot(layer, i)->getTag()); }
};

TEST_F(LayerHeroFateTest, EnteringLoadsTheListOnTheNextFrameAndDrawsTheSlots) {
    own(4);
    LayerHeroFate* layer = open(fateList({fate(2, 1), fate(3, 5, 0.2, 2, "hp")}));
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> bodies;
    // Picks out the list requests alone, so other traffic does not count. Comparing the whole
    // vector then shows that the list was asked for exactly once.
    for (const auto& record : server.records()) {
        if (record.command == HeroFateController::kGetFates) bodies.push_back(record.json);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{""}));
    ASSERT_EQ(fates()->getFateInfos().size(), 2u);
    EXPECT_TRUE(fates()->getFateInfos()[0].isTied);
    // A newVal of 0 stands for no pending roll. Refresh fills it, and leaving or declining sets it
    // back to 0.
    EXPECT_FLOAT_EQ(fates()->getFateInfos()[0].newVal, 0.0f);

    // A slot's tag is the id of the hero in it, -99 when it is open and empty, or -100 when it is
    // locked. Here heroes 2 and 3 fill slots 0 and 4, slots 1 and 5 are open, and the other four
    // are locked.
    const std::vector<int> tags = {2, -99, -100, -100, 3, -99, -100, -100};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slot(layer, i)->getTag(), tags[i]) << i;
    // Slots 2 and 6 share the tag -100 yet show different pictures, so the picture depends on the
    // slot and not just on its being locked.
    EXPECT_EQ(slot(layer, 2)->getMainIcon()->getTextureName(), "Image/Icon/global/img_kaifang13ji.png");
    EXPECT_EQ(slot(layer, 6)->getMainIcon()->getTextureName(), "Image/Icon/global/img_kaifang23_V.png");
    EXPECT_EQ(slot(layer, 1)->getMainIcon()->getTextureName(), "Image/Icon/global/img_kaifang0_jia.png");
    EXPECT_TRUE(caption(layer, 0)->isVisible());
    EXPECT_FALSE(caption(layer, 1)->isVisible());
    EXPECT_EQ(valueLabel(layer, 0)->getString(), "+15%");
    EXPECT_EQ(valueLabel(layer, 0)->getColor().r, 255);
    EXPECT_EQ(valueLabel(layer, 0)->getColor().g, 109);
    EXPECT_EQ(valueLabel(layer, 0)->getColor().b, 253);
    EXPECT_FALSE(layer->isSlotUntied(0));
    EXPECT_TRUE(layer->isSlotUntied(1));
    // A line's tag is 10000 plus its slot index, so 10004 belongs to slot 4. Open slots without a
    // tie have no line.
    EXPECT_EQ(lineTags(layer), (std::vector<int>{10000, 10004}));
    EXPECT_TRUE(slot(layer, 0)->isSelected());
    EXPECT_EQ(layer->getSelectedPetId(), 2);
    EXPECT_TRUE(unbind(layer, 0)->isVisible());
    // The three entries are the button holders in order. A tied hero with no pending roll has
    // refresh in the third, an untied one has tie there, and a pending roll moves refresh to the
    // first and puts replace in the second.
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "refresh"}));
    EXPECT_EQ(cellMark(layer, 2), kTied);
    EXPECT_EQ(cellMark(layer, 4), "");
}

TEST_F(LayerHeroFateTest, AnEmptyListStillDrawsAndASecondListIsIgnored) {
    own(2);
    LayerHeroFate* layer = open(fateList({}));
    ASSERT_NE(layer, nullptr);
    // An answer without records still counts as loaded. That is why the later list with hero 2 is
    // dropped instead of filling the empty model.
    EXPECT_TRUE(fates()->getFateInfos().empty());
    EXPECT_EQ(slot(layer, 0)->getTag(), -99);
    // Entered again before the first answer: the second answer must not add the records twice.
    HeroFateController controller;
    controller.parseGetFateMsg(fateList({fate(2, 1)}).c_str());
    EXPECT_TRUE(fates()->getFateInfos().empty());
}

TEST_F(LayerHeroFateTest, DraggingTracksTheFirstVisibleCell) {
    // Marks the model as loaded beforehand, so the screen can be opened without a list answer.
    fates()->setInited();
    own(10);
    LayerHeroFate* layer = open();
    ASSERT_NE(layer, nullptr);
    // Cells are 100.8 apart, so an offset of -250 gives 250 / 100.8 = 2.48, hence index 2. With
    // ten cells and seven in view the last possible first index is 3, which caps -1000. A positive
    // offset, dragged past the left end, gives 0.
    const struct {
        float innerX;
        int first;
    } cases[] = {{-250.0f, 2}, {-1000.0f, 3}, {40.0f, 0}};
    for (const auto& c : cases) {
        layer->getUI().heroList->getInnerContainer()->setPositionX(c.innerX);
        layer->onScrollViewEvent(nullptr, engine::ui::ScrollView::EventType::SCROLLING);
        EXPECT_EQ(layer->getFirstVisibleIndex(), c.first) << c.innerX;
    }
    // The button steps on from the index that dragging left behind. The last case ended at 0, so
    // one step gives 1.
    layer->onBtnRight(nullptr, Touch::ENDED);
    EXPECT_EQ(layer->getFirstVisibleIndex(), 1);
}

// A bonus far out of range would overflow the percentage the caption shows.
TEST_F(LayerHeroFateTest, FarOutBonusesAreHeldInRange) {
    own(2);
    LayerHeroFate* layer = open(fateList({fate(2, 1, 1e300), fate(3, 2, -1e300)}));
    ASSERT_NE(layer, nullptr);
    // 1e300 does not fit in a float, let alone in an int once multiplied by 100. The record holds
    // the bonus within -1000 to 1000, so the largest caption is 1000 x 100 = 100000%.
    EXPECT_FLOAT_EQ(fates()->getFateInfo(2)->propVal, 1000.0f);
    EXPECT_FLOAT_EQ(fates()->getFateInfo(3)->propVal, -1000.0f);
    EXPECT_EQ(valueLabel(layer, 0)->getString(), "+100000%");
}

TEST_F(LayerHeroFateTest, TheStripPadsFewHeroesToSevenCells) {
    // Tag -1 marks a padding cell. The left side gets half the shortfall rounded down and the
    // right side the rest: one hero has 3 and 3, four heroes 1 and 2, six heroes 0 and 1. No
    // heroes means no cells at all, and eight need no padding.
    const struct {
        int others;
        std::vector<int> tags;
    } cases[] = {
        {0, {}},
        {1, {-1, -1, -1, 2, -1, -1, -1}},
        {4, {-1, 2, 3, 4, 5, -1, -1}},
        {6, {2, 3, 4, 5, 6, 7, -1}},
        {8, {2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        // Drops the previous round's model, which the next call to fates() replaces with a fresh
        // one that must be marked as loaded again.
        FateModel::destroyInstance();
        fates()->setInited();
        own(c.others);
        LayerHeroFate* layer = open();
        ASSERT_NE(layer, nullptr);
        std::vector<int> tags;
        const auto& cells = layer->getUI().heroList->getChildren();
        for (size_t k = 0; k < cells.size(); ++k) {
            tags.push_back(cells[k]->getTag());
            // Cell centres start at 64.4 and advance by 100.8, so the second cell sits at 165.2.
            EXPECT_FLOAT_EQ(cells[k]->getPositionX(), static_cast<float>(k) * 100.8f + 64.4f);
            EXPECT_FLOAT_EQ(cells[k]->getScale(), 0.84f);
        }
        EXPECT_EQ(tags, c.tags) << c.others;
        const float inner = layer->getUI().heroList->getInnerContainerSize().width;
        // The width is cut to a whole number and then held to at least 726. Seven cells give 7 x
        // 100.8 + 20 = 725.6, cut to 725, so 726 applies; eight give 826.
        EXPECT_FLOAT_EQ(inner, std::max(726.0f, static_cast<float>(static_cast<int>(tags.size() * 100.8 + 20))));
        layer->onBtnRight(nullptr, Touch::ENDED);
        // Up to seven cells fit in view, so the right button has nowhere to go and the index stays
        // 0. With eight cells it moves to 1, and the left button brings it back.
        EXPECT_EQ(layer->getFirstVisibleIndex(), c.others > 6 ? 1 : 0) << c.others;
        layer->onBtnLeft(nullptr, Touch::ENDED);
        EXPECT_EQ(layer->getFirstVisibleIndex(), 0);
        // Closes this round's screen and runs a frame before the next round opens its own.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LayerHeroFateTest, TyingChecksTheCostThenSendsAndDrawsTheResult) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    // The hero goes into slot 1, the first open slot without a tie, and that slot becomes the
    // selected one. The model already has a record for the hero at this point, but with isTied
    // false.
    layer->onBtnHeroClicked(4);
    EXPECT_EQ(slot(layer, 1)->getTag(), 4);
    EXPECT_EQ(layer->getSelectedSlot(), 1);
    EXPECT_FALSE(slot(layer, 0)->isSelected());
    EXPECT_TRUE(slot(layer, 1)->isSelected());
    ASSERT_NE(fates()->getFateInfo(4), nullptr);
    EXPECT_FALSE(fates()->getFateInfo(4)->isTied);
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "tie"}));
    EXPECT_EQ(cellMark(layer, 4), kPlaced);

    // One pill is not enough for a tie and three are, so the same button is pressed on both sides
    // of the cost check.
    holdItems({item(900, kCostItem, 1)});
    layer->onBtnTiedFates();
    EXPECT_EQ(takeTip(), "Short of pills");
    holdItems({item(900, kCostItem, 3)});
    ASSERT_TRUE(exchange(HeroFateController::kBindFate, bindReply(4), [&] { layer->onBtnTiedFates(); }));
    const auto bodies = support::bodiesOf(server, HeroFateController::kBindFate);
    // A single body also shows that the press made with too few pills sent nothing.
    ASSERT_EQ(bodies.size(), 1u);
    // The position sent is the slot index plus one, so slot 1 goes out as 2.
    EXPECT_EQ(reply::compact(bodies[0]), R"({"petId":4,"pos":2})");
    EXPECT_TRUE(fates()->heroIsTiedFate(4));
    EXPECT_FALSE(layer->isSlotUntied(1));
    EXPECT_TRUE(caption(layer, 1)->isVisible());
    EXPECT_EQ(valueLabel(layer, 1)->getString(), "+10%");
    EXPECT_TRUE(unbind(layer, 1)->isVisible());
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "refresh"}));
    // The tie effect plays in two places under tag 99, on the slot's panel and on the main
    // picture.
    EXPECT_EQ(armaturesUnder(layer->getUI().slotPanels[1], 99), 1);
    EXPECT_EQ(armaturesUnder(layer->getUI().mainPicture, 99), 1);
    EXPECT_EQ(cellMark(layer, 4), kTied);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfoBytemplateId(kCostItem)->stack, 1);
    // Forty frames of 0.02 make 0.8 seconds, by which time both effects must have removed
    // themselves.
    for (int i = 0; i < 40; ++i) frame(0.02f);
    EXPECT_EQ(armaturesUnder(layer->getUI().slotPanels[1], 99), 0);
    EXPECT_EQ(armaturesUnder(layer->getUI().mainPicture, 99), 0);
    // The new line comes last because it was added after the two from the opening list. Its scale
    // of -1 below means that slot 1 uses the line picture mirrored.
    EXPECT_EQ(lineTags(layer), (std::vector<int>{10000, 10004, 10001}));
    EXPECT_FLOAT_EQ(layer->getUI().fatePanel->getChildByTag(10001)->getScaleX(), -1.0f);
}

// The player chose another slot while the tie was on its way: the result belongs to the
// tied hero's slot, and the selection stays.
TEST_F(LayerHeroFateTest, AResultDrawsOnItsHerosSlotNotTheSelectedOne) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    holdItems({item(900, kCostItem, 3)});
    layer->onBtnHeroClicked(4);
    // The answer is queued before the press, but it is applied in later frames. That leaves room
    // to tap slot 4 while the request is still open.
    server.answer(HeroFateController::kBindFate, bindReply(4));
    layer->onBtnTiedFates();
    tapSlot(layer, 4);
    ASSERT_EQ(layer->getSelectedSlot(), 4);
    ASSERT_TRUE(runUntil([] { return fates()->heroIsTiedFate(4); }));
    EXPECT_EQ(layer->getSelectedSlot(), 4);
    EXPECT_TRUE(caption(layer, 1)->isVisible());
    EXPECT_EQ(valueLabel(layer, 1)->getString(), "+10%");
    // Slot 4 keeps its own +20%. Had the result been drawn on the selected slot, it would read
    // +10% and the effect would play there.
    EXPECT_EQ(valueLabel(layer, 4)->getString(), "+20%");
    EXPECT_EQ(armaturesUnder(layer->getUI().slotPanels[1], 99), 1);
    EXPECT_EQ(armaturesUnder(layer->getUI().slotPanels[4], 99), 0);
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "refresh"}));
    EXPECT_FALSE(layer->isSlotUntied(1));
}

TEST_F(LayerHeroFateTest, RefreshShowsTheCandidateAndReplaceKeepsIt) {
    const struct {
        // The roll is compared with the current 0.155. A better one shows the up arrow and
        // disables refresh, so it cannot be rolled away; a worse one shows the down arrow; an
        // equal one shows no arrow. Refresh stays enabled for the last two.
        double candidate;
        const char* arrow;
        bool refreshEnabled;
    } cases[] = {{0.3, "Image/Icon/global/img_up.png", false},
                 {0.05, "Image/Icon/global/img_down.png", true},
                 {0.155, nullptr, true}};
    for (const auto& c : cases) {
        FateModel::destroyInstance();
        LayerHeroFate* layer = openTwoTied();
        ASSERT_NE(layer, nullptr);
        holdItems({item(900, kCostItem, 5)});
        ASSERT_TRUE(exchange(HeroFateController::kRefreshFate, refreshReply(2, 0.155, c.candidate),
                             [&] { layer->onBtnRefreshFates(); }));
        EXPECT_EQ(reply::compact(support::bodiesOf(server, HeroFateController::kRefreshFate).back()), R"({"petId":2})");
        EXPECT_EQ(holders(layer), (std::vector<std::string>{"refresh", "replace", ""})) << c.candidate;
        // The caption already shows the candidate, not the bonus still in force. The percentage is
        // cut, not rounded: 0.155 x 100 = 15.5 reads +15%.
        EXPECT_EQ(valueLabel(layer, 0)->getString(),
                  "+" + std::to_string(static_cast<int>(static_cast<float>(c.candidate) * 100)) + "%");
        EXPECT_EQ(arrow(layer, 0)->isVisible(), c.arrow != nullptr) << c.candidate;
        if (c.arrow != nullptr) {
            EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(arrow(layer, 0))->getTextureName(), c.arrow);
        }
        EXPECT_EQ(layer->getRefreshButton()->isEnabled(), c.refreshEnabled) << c.candidate;
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LayerHeroFateTest, ReplaceKeepsTheBetterRollAndEnablesRefresh) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    holdItems({item(900, kCostItem, 5)});
    ASSERT_TRUE(
        exchange(HeroFateController::kRefreshFate, refreshReply(2, 0.155, 0.3), [&] { layer->onBtnRefreshFates(); }));
    // The reply names just the hero, so the 0.3 checked below has to come from the roll that the
    // refresh stored in the model.
    ASSERT_TRUE(exchange(HeroFateController::kReplaceFate, petReply(2), [&] { layer->onBtnRefreshReplace(); }));
    EXPECT_EQ(reply::compact(support::bodiesOf(server, HeroFateController::kReplaceFate).back()), R"({"petId":2})");
    const FateItemInfo* record = fates()->getFateInfo(2);
    EXPECT_FLOAT_EQ(record->propVal, 0.3f);
    EXPECT_EQ(record->qua, 5);
    // Replacing leaves newVal equal to propVal instead of clearing it. Since a roll counts as
    // pending when it is above the value, equal numbers ask nothing.
    EXPECT_FLOAT_EQ(record->newVal, 0.3f);
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "refresh"}));
    EXPECT_TRUE(layer->getRefreshButton()->isEnabled());
    EXPECT_FALSE(arrow(layer, 0)->isVisible());
    EXPECT_EQ(valueLabel(layer, 0)->getString(), "+30%");
    // Leaving now asks nothing: the kept roll is no longer above the value.
    EXPECT_FALSE(layer->checkNeedReplaceFate());
    // The check has a side effect: when there is nothing to ask about, it clears the leftover
    // roll.
    EXPECT_FLOAT_EQ(record->newVal, 0.0f);
}

TEST_F(LayerHeroFateTest, ABetterPendingRollIsAskedAboutBeforeLeaving) {
    const struct {
        // Against the current 0.155, a roll of 0.3 is worth asking about and 0.1 is not.
        double candidate;
        bool asks;
    } cases[] = {{0.3, true}, {0.1, false}};
    for (const auto& c : cases) {
        FateModel::destroyInstance();
        LayerHeroFate* layer = openTwoTied();
        ASSERT_NE(layer, nullptr);
        engine::Scene* fateScene = running();
        holdItems({item(900, kCostItem, 5)});
        ASSERT_TRUE(exchange(HeroFateController::kRefreshFate, refreshReply(2, 0.155, c.candidate),
                             [&] { layer->onBtnRefreshFates(); }));
        layer->onBtnBack(nullptr, Touch::ENDED);
        frame();
        if (!c.asks) {
            EXPECT_NE(running(), fateScene);
            EXPECT_FLOAT_EQ(fates()->getFateInfo(2)->newVal, 0.0f);
            // Back has already left the screen in this case, so the popScene at the end of the
            // loop must be skipped.
            continue;
        }
        EXPECT_EQ(running(), fateScene);
        auto shown = support::popups();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getText(), "Keep the better roll?");
        // Cancel discards the roll locally: the caption returns to +15%, the arrow goes, and no
        // replace request is sent.
        shown[0]->onBtnClicked(nullptr, Touch::ENDED, CustomRetType::Cancel);
        EXPECT_FLOAT_EQ(fates()->getFateInfo(2)->newVal, 0.0f);
        EXPECT_EQ(valueLabel(layer, 0)->getString(), "+15%");
        EXPECT_FALSE(arrow(layer, 0)->isVisible());
        EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "refresh"}));
        EXPECT_EQ(sent(HeroFateController::kReplaceFate), 0);
        engine::Director::getInstance()->popScene();
        frame();
    }
}

// The selected slot still names a hero whose record went: nothing is pending, and back leaves.
TEST_F(LayerHeroFateTest, APendingCheckWithoutTheRecordAnswersNo) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    engine::Scene* fateScene = running();
    // Takes the record out behind the layer's back. The slot's tag still says 2, so the check
    // looks up a record that is not there and has to cope with null.
    fates()->removeFateItem(2);
    EXPECT_FALSE(layer->checkNeedReplaceFate());
    layer->onBtnBack(nullptr, Touch::ENDED);
    frame();
    EXPECT_NE(running(), fateScene);
    EXPECT_TRUE(support::popups().empty());
}

TEST_F(LayerHeroFateTest, UnbindAsksThenKeepsTheHeroPlacedAndRemovesOnlyItsLine) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    // The argument is the slot index, not the hero id. The handler selects that slot first and
    // then asks.
    layer->onBtnRemoveFates(4);
    EXPECT_EQ(layer->getSelectedSlot(), 4);
    auto shown = support::popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getText(), "Unbind?");
    // Queued before the confirmation, because pressing Ok is what sends the cancel request.
    server.answer(HeroFateController::kCancelFate, petReply(3));
    shown[0]->onBtnClicked(nullptr, Touch::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([] { return !fates()->heroIsTiedFate(3); }));
    ASSERT_FALSE(support::bodiesOf(server, HeroFateController::kCancelFate).empty());
    EXPECT_EQ(reply::compact(support::bodiesOf(server, HeroFateController::kCancelFate).back()), R"({"petId":3})");
    // Unbinding ends the tie but keeps the record, so the hero stays in the slot and can be tied
    // again.
    ASSERT_NE(fates()->getFateInfo(3), nullptr);
    EXPECT_TRUE(layer->isSlotUntied(4));
    EXPECT_EQ(lineTags(layer), (std::vector<int>{10000}));
    EXPECT_FALSE(caption(layer, 4)->isVisible());
    EXPECT_FALSE(unbind(layer, 4)->isVisible());
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "tie"}));
    EXPECT_EQ(cellMark(layer, 3), kPlaced);
    // Tapping the selected placed hero takes it out.
    tapSlot(layer, 4);
    EXPECT_EQ(fates()->getFateInfo(3), nullptr);
    EXPECT_EQ(slot(layer, 4)->getTag(), -99);
    EXPECT_EQ(cellMark(layer, 3), "");
}

TEST_F(LayerHeroFateTest, SlotRules) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    // Already placed: nothing.
    layer->onBtnHeroClicked(2);
    EXPECT_EQ(fates()->getFateInfos().size(), 2u);
    // A locked slot.
    tapSlot(layer, 2);
    EXPECT_EQ(takeTip(), "Slot locked");
    // Dropping into a slot that holds an untied hero takes that hero out.
    layer->onBtnHeroClicked(4);
    // Selects tied slot 0, so slot 1 is no longer the selected one. Hero 5 still lands in slot 1
    // and pushes out hero 4, although slot 5 is open and empty: the first open slot without a tie
    // wins.
    tapSlot(layer, 0);
    ASSERT_EQ(slot(layer, 1)->getTag(), 4);
    layer->onBtnHeroClicked(5);
    EXPECT_EQ(fates()->getFateInfo(4), nullptr);
    EXPECT_EQ(slot(layer, 1)->getTag(), 5);
    EXPECT_EQ(cellMark(layer, 4), "");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slot(layer, i)->isSelected(), i == 1) << i;
}

TEST_F(LayerHeroFateTest, EveryOpenSlotTied) {
    // With no slot left for the hero, the tip tells the two reasons apart: at level 15 some slots
    // are still locked, while at level 40 with VIP 7 all eight are open and tied.
    const struct {
        int mainLevel;
        int vip;
        int tied;
        const char* tip;
    } cases[] = {{15, 0, 1, "Slot locked"}, {40, 7, 8, "No free slot"}};
    for (const auto& c : cases) {
        FateModel::destroyInstance();
        // Nine others are heroes 2 to 10. At most eight of them are tied below, so hero 10 is free
        // in both cases.
        own(9, c.mainLevel);
        MainModel::getInstance()->getMainParam()->vipLevel = c.vip;
        std::vector<std::string> entries;
        // Hero 2 takes position 1, hero 3 position 2, and so on, which fills the slots from 0
        // without gaps.
        for (int i = 0; i < c.tied; ++i) entries.push_back(fate(2 + i, i + 1));
        LayerHeroFate* layer = open(fateList(entries));
        ASSERT_NE(layer, nullptr);
        layer->onBtnHeroClicked(10);
        EXPECT_EQ(takeTip(), c.tip) << c.mainLevel;
        EXPECT_EQ(fates()->getFateInfo(10), nullptr);
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LayerHeroFateTest, AReplyWithoutARecordStillAppliesItsItemsAndNotifies) {
    LayerHeroFate* layer = openTwoTied();
    ASSERT_NE(layer, nullptr);
    holdItems({item(900, kCostItem, 5)});
    // Counts how often the model notifies, to show that a reply for an unknown hero still does so
    // exactly once.
    struct Heard : Observer {
        void updateSelf(void*) override { ++count; }
        int count = 0;
    } heard;
    fates()->addObserver(&heard);
    // Hero 77 has no record, so there is no bonus to update. The item part must be applied all the
    // same: the stack goes from 5 to 3, or the bag would disagree with the server.
    ASSERT_TRUE(exchange(HeroFateController::kRefreshFate,
                         R"({"result":1,"data":{"petId":77,"oldVal":0.1,"newVal":0.2,"qua":3,)"
                         R"("itemList":[{"id":900,"templateId":6001,"stack":3,"stat":"U"}]}})",
                         [&] { HeroFateController::sendrRefreshFateMsg(77); }));
    // The observer is a local of this test, so it is taken off the model before it goes out of
    // scope.
    fates()->removeObserver(&heard);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfoBytemplateId(kCostItem)->stack, 3);
    EXPECT_EQ(valueLabel(layer, 0)->getString(), "+15%");
    EXPECT_EQ(holders(layer), (std::vector<std::string>{"", "", "refresh"}));
    // A refused reply changes nothing.
    ASSERT_TRUE(exchange(HeroFateController::kCancelFate, R"({"result":0,"msg":"No"})",
                         [] { HeroFateController::sendCancelFateMsg(2); }));
    EXPECT_TRUE(fates()->heroIsTiedFate(2));
}

}  // namespace
