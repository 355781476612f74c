/*
 * Rolls a group of digit strips frame by frame and records how they come to rest. A group is
 * started with setRun() and given its target with setStop(); the digits then stop from left to
 * right, each passing the turn on by a notification, until the group posts that it has finished.
 * The fixture listens for that post and notes the frame, so a test can compare it with the frames
 * at which the strips stood still.
 */
#include "Widget/RollNum.h"
#include "Widget/RollNumGroup.h"

#include "engine/Layer.h"
#include "engine/NotificationCenter.h"
#include "support/WidgetTestScreen.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class RollNumTest : public WidgetTestScreen {
protected:
    RollNumTest() {
        // The strip is 1300 high, ten digits of 130, and a digit shows one 95 by 130 window of it.
        picture(RollNum::kStripImage, 95, 1300);
        layer = engine::Layer::create();
        scene->addChild(layer);
        engine::NotificationCenter::getInstance()->addObserver(
            scene, [this](engine::Ref*) { finishedAtFrame.push_back(frameCount); }, RollNumGroup::kFinished);
    }

    std::string shown(const RollNumGroup* group) const {
        std::string digits;
        for (const RollNum* digit : group->getDigits()) digits += std::to_string(digit->shownDigit());
        return digits;
    }
    static float stripY(const RollNum* digit) { return digit->getChildren().at(0)->getPositionY(); }

    // Runs frames until "getMoney" (at most `limit`) and some more, and gives for every
    // digit the first frame from which its strips stay within a unit of where they end.
    std::vector<int> rollUntilFinished(const RollNumGroup* group, int limit = 3000) {
        std::vector<std::vector<float>> history(group->getDigits().size());
        int after = 0;
        // The 399 frames after the finish show whether a strip still moves or a second finish is
        // posted.
        while (frameCount < limit && (finishedAtFrame.empty() || ++after < 400)) {
            // Counted before the frame runs, so a finish posted during the first frame is noted as
            // frame 1, the same numbering as the result below.
            ++frameCount;
            frame();
            for (size_t i = 0; i < history.size(); ++i) history[i].push_back(stripY(group->getDigits()[i]));
        }
        std::vector<int> settled(history.size(), 0);
        for (size_t i = 0; i < history.size(); ++i) {
            const float end = history[i].back();
            // Walks back from the last frame and stops at the first one away from the end
            // position. A strip that only rolled past that position earlier is thus not taken as
            // settled.
            for (size_t f = history[i].size(); f > 0 && std::fabs(history[i][f - 1] - end) < 1.0f; --f) {
                settled[i] = static_cast<int>(f);
            }
        }
        return settled;
    }

    engine::Layer* layer = nullptr;
    int frameCount = 0;
    std::vector<int> finishedAtFrame;
};

}  // namespace

TEST_F(RollNumTest, CurrentNumberShowsItsLowestDigitsAtOnce) {
    struct Case {
        int number;
        const char* shown;
    };
    // Short numbers are filled with zeros and long ones lose their highest digits. The same group
    // takes each number in turn, so 0 must also clear the digits of the number before.
    const Case cases[] = {{42, "00042"}, {123456, "23456"}, {0, "00000"}, {99999, "99999"}};
    RollNumGroup* group = RollNumGroup::createWithGameLayer(layer, 5);
    ASSERT_NE(group, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        group->setCurNum(c.number);
        EXPECT_EQ(shown(group), c.shown);
    }
}

TEST_F(RollNumTest, DigitsStand112ApartOnTheParentLayer) {
    RollNumGroup* group = RollNumGroup::createWithGameLayer(layer, 3);
    group->setPosition(engine::Vec2(100, 50));
    for (int i = 0; i < 3; ++i) {
        const RollNum* digit = group->getDigits()[i];
        EXPECT_EQ(digit->getParent(), layer);
        EXPECT_EQ(digit->getLocalZOrder(), RollNumGroup::kDigitZOrder);
        // The digits are children of the layer and not of the group, so the group has to move them
        // itself: x is 100, 212 and 324.
        EXPECT_EQ(digit->getPosition(), engine::Vec2(100 + 112 * i, 50));
        EXPECT_EQ(digit->getContentSize(), engine::Size(95, 130));
        EXPECT_TRUE(digit->isClippingEnabled());
    }
    EXPECT_EQ(group->getParent(), layer);
}

TEST_F(RollNumTest, StoppedDigitsRestFromLeftToRightThenTheGroupPostsOnce) {
    RollNumGroup* group = RollNumGroup::createWithGameLayer(layer, 5);
    group->setCurNum(0);
    ASSERT_TRUE(group->setRun());
    // A group that is already rolling refuses a second start.
    EXPECT_FALSE(group->setRun());
    frames(120);
    group->setStop(93728);
    // The first target stands. It has no digit 1, so a 1 in any place would mean that the second
    // call got through.
    group->setStop(11111);
    for (const RollNum* digit : group->getDigits()) EXPECT_NE(digit->getNumber(), 1);

    const std::vector<int> settled = rollUntilFinished(group);
    ASSERT_EQ(finishedAtFrame.size(), 1u);
    EXPECT_EQ(shown(group), "93728");
    for (size_t i = 1; i < settled.size(); ++i) EXPECT_LT(settled[i - 1], settled[i]) << i;
    // The group may report only once its last digit is at rest.
    EXPECT_GE(finishedAtFrame[0], settled.back());
    EXPECT_FALSE(group->getRunNum());

    // Turns passed on after the last digit (another group's) reach no digit and finish nothing.
    engine::NotificationCenter::getInstance()->postNotification(RollNum::kTurnPassed);
    engine::NotificationCenter::getInstance()->postNotification(RollNum::kTurnPassed);
    EXPECT_EQ(finishedAtFrame.size(), 1u);
    EXPECT_TRUE(group->setRun());
}

TEST_F(RollNumTest, ADigitAlreadyOnItsTargetStillPassesTheTurn) {
    RollNumGroup* group = RollNumGroup::createWithGameLayer(layer, 5);
    group->setCurNum(42);
    group->setRun();
    // A digit that need not move has no roll to end, yet it must still pass the turn, or the group
    // would never finish.
    group->setStop(42);  // before any tick: the first digit stands on its 0 when its turn comes
    rollUntilFinished(group);
    ASSERT_EQ(finishedAtFrame.size(), 1u);
    EXPECT_EQ(shown(group), "00042");
}

TEST_F(RollNumTest, NumberWithoutImmediatelyOnlyMovesTheTarget) {
    RollNum* digit = RollNum::create();
    digit->setNumber(7, false);
    EXPECT_EQ(digit->getNumber(), 7);
    // The target is 7 but the strip has not moved from 0.
    EXPECT_EQ(digit->shownDigit(), 0);
    EXPECT_FLOAT_EQ(stripY(digit), 0);
}

TEST_F(RollNumTest, AGroupThatIsGoneHearsNoMoreTurns) {
    RollNumGroup* group = RollNumGroup::createWithGameLayer(layer, 2);
    layer->removeChild(group);
    frame();  // the pool lets go of it
    // As many turns as the group had digits. An observer left behind would be called on a
    // destroyed group here.
    engine::NotificationCenter::getInstance()->postNotification(RollNum::kTurnPassed);
    engine::NotificationCenter::getInstance()->postNotification(RollNum::kTurnPassed);
    EXPECT_TRUE(finishedAtFrame.empty());
}
