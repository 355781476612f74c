/*
 * Runs the trial ladder against the loopback game server and checks its floors, progress cursor,
 * buff list and buttons. Floors are shown in pairs, each pair a TowerFloor one window high, with
 * the second pair below the first. A test sets the current floor in TowerModel before the layer is
 * created, since that decides where the pairs start; later changes reach the layer through the
 * model's update calls. Scrolling takes about a second, so run() advances the clock in small steps
 * and the tests look at positions during and after the movement.
 */
#include "TowerWorld.h"

#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"
#include "support/fixtures/TrialLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using support::TrailGeometry;

// The trial ladder on the running scene over a trial of `floors` fight floors.
class LayerTrailTest : public TowerWorld {
protected:
    LayerTrailTest() {
        connect();
        // Requests recorded while connecting are forgotten, so bodies() counts those of the test.
        server.clearRecords();
        floors(8);
        EXPECT_TRUE(support::writeTrialLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20063,Top reached\n20064,No more floors\n");
        h = engine::Director::getInstance()->getVisibleSize().height;
    }
    // Writes a table of `count` floors, numbered from 1, and drops the loaded tables. A test may
    // call it again for a ladder of another length, but must do so before opening the layer that
    // should use it.
    void floors(int count) {
        std::string rows = "id,type,star,score\n";
        for (int floor = 1; floor <= count; ++floor) rows += std::to_string(floor) + ",1,1|2|3,1|2|3\n";
        folder.writePackageTable(DATA_TRAIL, rows);
        DataManager::destroyInstance();
    }
    LayerTrail* open(int currentFloor) {
        model()->getTrailMainInfo().nCurFloor = currentFloor;
        LayerTrail* trail = LayerTrail::create();
        engine::Director::getInstance()->getRunningScene()->addChild(trail);
        return trail;
    }
    // Starts from a copy of the model's present data, so fields not set here keep their values.
    static tagTrailMainInfo info(int current, std::map<std::string, float> buffs = {}) {
        tagTrailMainInfo out = model()->getTrailMainInfo();
        out.nCurFloor = current;
        out.nScore = 70;
        out.nStarNum = 5;
        out.mapBuff = std::move(buffs);
        return out;
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step: 1.1 s gives 55 steps, even if the float
        // quotient falls a little below 55.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) frame(0.02f);
    }
    float h = 0;
};

TEST_F(LayerTrailTest, TheFirstEntryAsksOnceAndTheReplyShowsTheLadder) {
    // The reply is laid ready before the layer opens, because the layer sends its request on
    // entering.
    server.answer(TowerController::kTrailMainInfo,
                  ok(R"({"curId":1,"topId":1,"score":70,"starNum":5,"gold":1,"topFlag":0,"buffList":{}})"));
    LayerTrail* trail = open(1);
    EXPECT_FALSE(trail->isVisible());
    EXPECT_EQ(trail->getFirstFloor(), nullptr) << "floor 1 waits for the floor event";
    ASSERT_TRUE(runUntil([&] { return trail->isVisible(); }));
    EXPECT_EQ(bodies(TowerController::kTrailMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(trail->getUi().pLabTrailScore->getString(), "70");
    EXPECT_EQ(trail->getUi().pLabTrailStar->getString(), "5");
    ASSERT_NE(trail->getFirstFloor(), nullptr) << "built by the floor event";
    EXPECT_EQ(trail->getFirstFloor()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(trail->getSecondFloor()->getPosition(), engine::Vec2(0, -h));
    // Both pairs lie in the layer itself, under the root panel; the layer moves them through
    // the window, its other children stand.
    for (const TowerFloor* node : {trail->getFirstFloor(), trail->getSecondFloor()}) {
        EXPECT_EQ(node->getParent(), trail);
        EXPECT_EQ(node->getLocalZOrder(), 1);
        EXPECT_TRUE(trail->scrollsThroughWindow(node));
    }
    EXPECT_FALSE(trail->scrollsThroughWindow(trail->getUi().pRoot));

    // A pushed scene popping enters the layer again.
    trail->retain();
    trail->removeFromParent();
    engine::Director::getInstance()->getRunningScene()->addChild(trail);
    trail->release();
    // A second request would have time to reach the server in these 0.2 s; the count has to stay
    // at one.
    run(0.2f);
    EXPECT_EQ(bodies(TowerController::kTrailMainInfo).size(), 1u);
}

TEST_F(LayerTrailTest, MilestonesAndTheCursor) {
    // Labels never go down from the bottom floor to the top one, short ladders included.
    const std::pair<int, std::vector<int>> ladders[] = {
        {37, {1, 10, 20, 30, 37}}, {12, {1, 5, 10, 10, 12}}, {8, {1, 5, 5, 8, 8}}, {4, {1, 1, 4, 4, 4}}};
    for (const auto& [count, expected] : ladders) {
        int nodes[5];
        LayerTrail::calcProgressNode(count, nodes, 5);
        EXPECT_EQ(std::vector<int>(nodes, nodes + 5), expected) << count;
    }
    LayerTrail* trail = open(1);
    // Label 0 stands at `top`, and each further label is one step lower, so a cursor place is
    // `top` minus a number of steps.
    const float top = TrailGeometry::kFirstNodeY;
    const float step = TrailGeometry::kNodeStep;
    struct Case {
        int count;
        int floor;
        float y;
    };
    // The cursor runs linearly between the two labels around a floor. For 37 floors, floor 25 is
    // halfway from 20 (label 2) to 30 (label 3), hence 2.5 steps; floor 5 is 4/9 of the way from 1
    // to 10. Floors 0 and 40 lie outside the ladder and are held at its ends.
    const Case cases[] = {
        {37, 25, top - 2.5f * step},
        {37, 20, top - 2 * step},
        {37, 0, top},
        {37, 40, top - 4 * step},
        {37, 5, top - step * 4 / 9},
        // Between the third label (5) and the fourth (8); a floor on several labels takes the last.
        {8, 6, top - step * 7 / 3},
        {8, 5, top - 2 * step},
        {4, 1, top - step},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " floors, floor " + std::to_string(c.floor));
        int nodes[5];
        LayerTrail::calcProgressNode(c.count, nodes, 5);
        EXPECT_FLOAT_EQ(trail->calcCursorPosition(c.count, c.floor, nodes, 5).y, c.y);
    }
    // The same sum as above, this time through the model's update to the widgets on the screen.
    model()->updateTrailMainInfo(info(6));
    EXPECT_EQ(trail->getUi().pLabNode[3]->getString(), "8") << "eight floors: 1, 5, 5, 8, 8";
    EXPECT_FLOAT_EQ(trail->getUi().pImgCursor->getPositionY(), top - step * 7 / 3);
}

TEST_F(LayerTrailTest, AnEvenEntryFloorStandsInTheUpperHalf) {
    LayerTrail* trail = open(6);
    ASSERT_NE(trail->getFirstFloor(), nullptr);
    // Floor 6 is the lower half of the pair 5 and 6. Raising that pair by half a window brings
    // floor 6 into the upper half and floor 7, from the second pair, into the lower one.
    EXPECT_EQ(trail->getFirstFloor()->getPosition(), engine::Vec2(0, h / 2));
    ASSERT_NE(trail->getSecondFloor(), nullptr);
    EXPECT_EQ(trail->getSecondFloor()->getPosition(), engine::Vec2(0, -h / 2));
    EXPECT_FALSE(trail->isNoMoreFloors());

    // One floor above the entry scrolls both pairs up by half a window.
    model()->getTrailMainInfo().nCurFloor = 7;
    model()->updateTrailFloor();
    run(0.5f);
    // After 0.5 s the pair is on its way; by 1.05 s it has arrived at exactly 0, filling the
    // window with floors 7 and 8.
    EXPECT_GT(trail->getSecondFloor()->getPositionY(), -h / 2);
    run(0.55f);
    EXPECT_FLOAT_EQ(trail->getSecondFloor()->getPositionY(), 0.0f);
    EXPECT_TRUE(trail->isNoMoreFloors()) << "the pair that left the top has no floor 9 to take";
    EXPECT_EQ(trail->getFirstFloor(), nullptr);

    // Two or more above the entry: the ladder stays.
    model()->getTrailMainInfo().nCurFloor = 8;
    model()->updateTrailFloor();
    run(1.1f);
    EXPECT_FLOAT_EQ(trail->getSecondFloor()->getPositionY(), 0.0f);
}

TEST_F(LayerTrailTest, WithoutTheLastFloorOnlyOnePairAndNoBuffChoice) {
    // With seven floors the pair 7 and 8 is incomplete and is not built. The first pair then
    // stands at 0 rather than h / 2, although the entry floor is again 6.
    floors(7);
    model()->setBuffTriggered(true);
    LayerTrail* trail = open(6);
    ASSERT_NE(trail->getFirstFloor(), nullptr);
    EXPECT_EQ(trail->getFirstFloor()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(trail->getSecondFloor(), nullptr);
    EXPECT_TRUE(trail->isNoMoreFloors());
    EXPECT_EQ(trail->getBuffPopup(), nullptr);
    // There is nothing to scroll to, so the call shows text 20064 and the pair stays where it is.
    trail->scrollFloor();
    EXPECT_EQ(support::takeTip(), "No more floors");
    run(1.1f);
    EXPECT_EQ(trail->getFirstFloor()->getPosition(), engine::Vec2(0, 0));

    // The buff flag set above is still on; the full eighth floor alone makes the pop-up appear
    // this time.
    floors(8);
    LayerTrail* pending = open(6);
    ASSERT_NE(pending->getBuffPopup(), nullptr) << "a pending buff choice opens with the ladder";
    EXPECT_EQ(pending->getBuffPopup()->getType(), LayerOp::POP_WND_TYPE_BUFF);
}

TEST_F(LayerTrailTest, TheActiveBuffsAsLines) {
    LayerTrail* trail = open(1);
    const tagUI_Trail& ui = trail->getUi();
    model()->updateTrailMainInfo(info(1));
    EXPECT_TRUE(ui.pLabBuffNone->isVisible());
    EXPECT_TRUE(ui.pImgBuffTips->getChildren().empty());

    // The map sorts by name, so the lines come in the order Attack, Defence, Health, Speed. A buff
    // of 0 still gets its line, and the fraction is shown as a signed percentage: -0.05 becomes
    // "-5%" and 1 becomes "+100%".
    model()->updateTrailMainInfo(info(1, {{"Attack", 0.0f}, {"Defence", -0.05f}, {"Health", 0.15f}, {"Speed", 1}}));
    EXPECT_FALSE(ui.pLabBuffNone->isVisible());
    EXPECT_EQ(ui.pImgBuffTips->getContentSize(), engine::Size(190, 160));
    ASSERT_EQ(ui.pImgBuffTips->getChildren().size(), 8u);
    const std::vector<std::string> values = {"+0%", "-5%", "+15%", "+100%"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Children alternate caption and value, so line i owns children 2i and 2i + 1.
        auto* caption = static_cast<engine::ui::Text*>(ui.pImgBuffTips->getChildren().at(2 * i));
        auto* value = static_cast<engine::ui::Text*>(ui.pImgBuffTips->getChildren().at(2 * i + 1));
        // The first line is 45 below the top of the 160 high panel, at y 115; the others follow at
        // 85, 55 and 25.
        EXPECT_EQ(caption->getPosition(), engine::Vec2(25, 160 - 45 - 30.0f * static_cast<float>(i)));
        EXPECT_EQ(value->getPosition(), caption->getPosition() + engine::Vec2(85, 0));
        EXPECT_EQ(value->getString(), values[i]);
    }
}

TEST_F(LayerTrailTest, TheBuffButtonHoldsOutTheListWithoutASound) {
    LayerTrail* trail = open(1);
    // Sounds played while opening are cleared away, so the empty list below speaks for the button
    // alone.
    engine::AudioEngine::getInstance()->clearCalls();
    trail->onBtnClicked(nullptr, TouchType::BEGAN, LayerTrail::UI_TRAIL_WIDGET_BUFF);
    EXPECT_TRUE(trail->getUi().pImgArrow->isVisible());
    // A finger that slides off the button ends in CANCELED, and the list must close then as well.
    trail->onBtnClicked(nullptr, TouchType::CANCELED, LayerTrail::UI_TRAIL_WIDGET_BUFF);
    EXPECT_FALSE(trail->getUi().pImgArrow->isVisible());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->calls().empty());

    trail->retain();
    trail->onBtnClicked(nullptr, TouchType::ENDED, LayerTrail::UI_TRAIL_WIDGET_BACK);
    EXPECT_NE(trail->getParent(), nullptr);
    frame();
    EXPECT_EQ(trail->getParent(), nullptr) << "the back button closes the screen on the next frame";
    trail->release();
}

}  // namespace
