/*
 * Checks the shared widget animations frame by frame: the pop-ins, the blinking prompt and the row
 * of overlapping cards that opens at a touched card. The base fixture runs an empty scene and
 * steps it in fixed 0.02 second frames, so the expected frame numbers depend on that step. The
 * card fixture adds a container with cards and two records, one of what the row's callback heard
 * and one of touches that fell through to the container. Tests tap in the container's space, pump
 * frames and compare positions with those records.
 */
#include "Widget/ActionCreator.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/FramePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Phase = engine::ui::Widget::TouchEventType;

namespace {

class ActionCreatorTest : public ::testing::Test {
protected:
    ActionCreatorTest() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->runWithScene(engine::Scene::create());
        // A frame of zero length starts the scene without moving time on, and only then is it read
        // back as the running one.
        director->mainLoop(0.0f);
        scene = director->getRunningScene();
    }
    ~ActionCreatorTest() override { engine::Director::getInstance()->reset(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    }

    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }

    engine::Scene* scene = nullptr;
};

// A row of four 100 x 150 cards in a container away from the origin, so that touches go
// through the conversion into each card's own space. The container hears what no card claims.
class CardRowTest : public ActionCreatorTest {
protected:
    // Cards are 100 wide and stand 60 apart, so neighbours overlap by 40 while the row is closed.
    // The card after the opened one stands 100 from it, which uncovers the opened card fully.
    static constexpr float kStep = 60.0f;
    static constexpr float kOpen = 100.0f;
    static constexpr float kX0 = 40.0f;
    static constexpr float kY0 = 30.0f;
    static constexpr int kZ0 = 5;

    struct Heard {
        engine::Node* card;
        Phase phase;
        int index;
    };

    void makeContainer() {
        container = addNode();
        container->setPosition(200.0f, 100.0f);
        auto* behind = engine::EventListenerTouchOneByOne::create();
        behind->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++heardBehind;
            // Returning false only counts the touch and claims nothing.
            return false;
        };
        container->getEventDispatcher()->addEventListenerWithSceneGraphPriority(behind, container);
    }

    // Scattered cards, the first at (kX0, kY0) with z kZ0.
    std::vector<engine::Node*> makeCards(int count) {
        std::vector<engine::Node*> made;
        for (int i = 0; i < count; ++i) {
            engine::Node* card = engine::Node::create();
            card->setContentSize(engine::Size(100.0f, 150.0f));
            if (i == 0) {
                card->setPosition(kX0, kY0);
            } else {
                // The later cards run leftward with falling z (x 463, 426, 389 and z 19, 18, 17),
                // the reverse of a laid-out row, so a setup that left one alone would show.
                card->setPosition(500.0f - 37.0f * static_cast<float>(i), 10.0f * static_cast<float>(i));
            }
            container->addChild(card, i == 0 ? kZ0 : 20 - i);
            made.push_back(card);
        }
        return made;
    }

    void makeRow() {
        // Tests call this once per case, so the former container goes first, along with its cards,
        // and both records start empty. Otherwise old cards could still claim the next tap.
        if (container) container->removeFromParent();
        heard.clear();
        heardBehind = 0;
        makeContainer();
        cards = makeCards(4);
        ActionCreator::runCommCardFlow(cards, kStep, kOpen, record);
    }

    // A point in the container's space.
    void tapAt(float x, float y) {
        engine::tap(container->convertToWorldSpace(engine::Vec2(x, y)));
        frames(1);
    }

    std::vector<float> xs() const {
        std::vector<float> found;
        for (engine::Node* card : cards) found.push_back(card->getPositionX());
        return found;
    }

    // Per card, the last frame in which its x changed (0: never), and the most cards that
    // moved in one frame. The frame the touch arrives in counts as frame 1.
    struct Walk {
        std::vector<int> lastMoved;
        int mostAtOnce = 0;
    };
    // Taps at half the card height, then compares the x values of each frame with those of the
    // frame before. The longest walk expected here ends at frame 16, so 30 frames leave room to
    // notice a late move.
    Walk watchWalk(float tapX) {
        Walk walk;
        walk.lastMoved.assign(cards.size(), 0);
        std::vector<float> before = xs();
        engine::tap(container->convertToWorldSpace(engine::Vec2(tapX, kY0 + 75.0f)));
        for (int frame = 1; frame <= 30; ++frame) {
            frames(1);
            const std::vector<float> now = xs();
            int moved = 0;
            for (size_t i = 0; i < cards.size(); ++i) {
                // An exact comparison is right here, since a card at rest keeps the very same
                // float.
                if (now[i] == before[i]) continue;
                ++moved;
                walk.lastMoved[i] = frame;
            }
            walk.mostAtOnce = std::max(walk.mostAtOnce, moved);
            before = now;
        }
        return walk;
    }

    engine::Node* container = nullptr;
    std::vector<engine::Node*> cards;
    std::vector<Heard> heard;
    int heardBehind = 0;
    ActionCreator::CardCallback record = [this](engine::Node* card, Phase phase, int index) {
        heard.push_back({card, phase, index});
    };
};

}  // namespace

// Both pop-ins start from a node scaled 0.5. The button returns to that scale, while the dialog
// ends at 1 whatever the node had.
TEST_F(ActionCreatorTest, PopInsEndOnTheirScaleWithTheCallbackAtTheirLastFrame) {
    struct Case {
        const char* name;
        void (*run)(engine::Node*, const std::function<void()>&);
        float jumpTo;
        float endsAt;
        int lastFrame;
    };
    const Case cases[] = {
        {"button", &ActionCreator::runCommBtnAction, 0.1f, 0.5f, 9},
        {"dialog", &ActionCreator::runCommDlgAction, 0.0f, 1.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = addNode();
        node->setScale(0.5f);
        int calls = 0;
        c.run(node, [&calls] { ++calls; });
        // Checked before a frame has run: the call itself sets the starting scale.
        EXPECT_EQ(node->getScale(), c.jumpTo);
        float highest = 0.0f;
        for (int frame = 1; frame < c.lastFrame; ++frame) {
            frames(1);
            highest = std::max(highest, node->getScale());
        }
        EXPECT_EQ(calls, 0);
        // The scale has to overshoot its end value on the way, and the callback must wait for the
        // last frame, 9 for the button and 10 for the dialog.
        EXPECT_GT(highest, c.endsAt);
        frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(node->getScale(), c.endsAt);
        EXPECT_EQ(node->getScaleY(), c.endsAt);

        engine::Node* silent = addNode();
        silent->setScale(0.5f);
        // An empty callback must not stop the animation from reaching its end scale.
        c.run(silent, nullptr);
        frames(c.lastFrame);
        EXPECT_EQ(silent->getScale(), c.endsAt);
    }
}

// A pop-in started while one plays (a screen told twice in a row) ends on the node's own scale,
// not on the one the first left it at; each callback comes once.
TEST_F(ActionCreatorTest, APopInOverAPlayingOneEndsOnTheRestingScale) {
    struct Case {
        const char* name;
        void (*run)(engine::Node*, const std::function<void()>&);
        float endsAt;
    };
    const Case cases[] = {
        {"button", &ActionCreator::runCommBtnAction, 0.5f},
        {"dialog", &ActionCreator::runCommDlgAction, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = addNode();
        node->setScale(0.5f);
        int first = 0;
        int second = 0;
        c.run(node, [&first] { ++first; });
        frames(2);
        c.run(node, [&second] { ++second; });
        // Starting the second pop-in delivers the first one's callback at once, before another
        // frame runs. It must still read 1 at the end, so it is not called again.
        EXPECT_EQ(first, 1);
        ASSERT_TRUE(runUntil([node] { return node->getNumberOfRunningActions() == 0; }, kPumpFrames,
                             [this] { frames(1); }));
        // After two frames the node's scale is an in-between value. A second pop-in that took it
        // for the resting scale would end the button on something other than 0.5.
        EXPECT_EQ(node->getScale(), c.endsAt);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
    }
}

TEST_F(ActionCreatorTest, MissingNodeIsRefusedAndCallsNothing) {
    engine::LogCapture log;
    int calls = 0;
    ActionCreator::runCommBtnAction(nullptr, [&calls] { ++calls; });
    ActionCreator::runCommDlgAction(nullptr, [&calls] { ++calls; });
    ActionCreator::runCommContinueAction(nullptr);
    // Twice the longest pop-in, so a callback that was merely delayed would be caught too.
    frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.count("ActionCreator: no node"), 3u);
}

// One round is 25 + 25 + 30 = 80 frames, or 1.6 seconds: half faded, gone, then fully back. Five
// rounds with the same readings show that the blink repeats without drifting, and it does so as a
// single running action.
TEST_F(ActionCreatorTest, BlinkGoesOnUntilStopped) {
    engine::Node* prompt = addNode();
    ActionCreator::runCommContinueAction(prompt);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        frames(25);
        EXPECT_GT(prompt->getOpacity(), 0);
        EXPECT_LT(prompt->getOpacity(), 255);
        frames(25);
        EXPECT_EQ(prompt->getOpacity(), 0);
        frames(30);
        EXPECT_EQ(prompt->getOpacity(), 255);
    }
    EXPECT_EQ(prompt->getNumberOfRunningActions(), 1u);
    // Moves into the next fade before stopping, so the prompt has to hold whatever opacity it had
    // rather than finish the cycle.
    frames(10);
    prompt->stopAllActions();
    const uint8_t stoppedAt = prompt->getOpacity();
    frames(100);
    EXPECT_EQ(prompt->getOpacity(), stoppedAt);
}

// An empty list, a single card and a list holding a null are all refused as a whole: the real card
// keeps its place and z, and gets no touch handling.
TEST_F(CardRowTest, SomethingShortOfARowIsLeftAlone) {
    makeContainer();
    engine::Node* lone = makeCards(1)[0];
    engine::LogCapture log;
    const std::vector<std::vector<engine::Node*>> lists = {{}, {lone}, {lone, nullptr}};
    for (const std::vector<engine::Node*>& list : lists) {
        SCOPED_TRACE(list.size());
        ActionCreator::runCommCardFlow(list, kStep, kOpen, record);
        EXPECT_EQ(lone->getPosition(), engine::Vec2(kX0, kY0));
        EXPECT_EQ(lone->getLocalZOrder(), kZ0);
        heardBehind = 0;
        // The tap lies on the card, yet the container must hear it, which shows that no card
        // listener was added.
        tapAt(kX0 + 10.0f, kY0 + 10.0f);
        frames(10);
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(heardBehind, 1);
    }
    EXPECT_TRUE(log.contains("card row with a missing card"));
}

// The first card keeps its own place and z, and the others are counted from it. The third stands
// at 40 + 2 * 60 = 160 with z 7.
TEST_F(CardRowTest, SetupLaysTheCardsOutStepApartEachOverTheOneBefore) {
    makeRow();
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->getPosition(), engine::Vec2(kX0 + static_cast<float>(i) * kStep, kY0));
        EXPECT_EQ(cards[i]->getLocalZOrder(), kZ0 + static_cast<int>(i));
    }
}

// A card's position is its lower left corner. In the container's space the overlap case taps x
// 110, inside both the first card (40 to 140) and the second (100 to 200), and the second wins by
// its higher z. The last card spans 220 to 320, so 319 still hits it and 330 misses.
TEST_F(CardRowTest, TheCardOnTopClaimsATouchAndATouchBesideEveryCardIsLeftToTheScreen) {
    struct Case {
        const char* where;
        float x;
        float y;
        int claimedBy;
    };
    const Case cases[] = {
        {"first card alone", kX0 + 10.0f, kY0 + 75.0f, 0},
        {"where the first two overlap", kX0 + 70.0f, kY0 + 75.0f, 1},
        {"right edge of the last card", kX0 + 3 * kStep + 99.0f, kY0 + 75.0f, 3},
        {"right of every card", kX0 + 3 * kStep + 110.0f, kY0 + 75.0f, -1},
        {"below the row", kX0 + 10.0f, kY0 - 1.0f, -1},
        {"left of the row", kX0 - 1.0f, kY0 + 75.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A fresh row for each case, because a claimed tap opens the row and moves the cards the
        // next case aims at.
        makeRow();
        tapAt(c.x, c.y);
        if (c.claimedBy < 0) {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(heardBehind, 1);
            continue;
        }
        EXPECT_EQ(heardBehind, 0);
        ASSERT_EQ(heard.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(heard[i].card, cards[c.claimedBy]);
            EXPECT_EQ(heard[i].index, c.claimedBy);
        }
        EXPECT_EQ(heard[0].phase, Phase::BEGAN);
        EXPECT_EQ(heard[1].phase, Phase::ENDED);
    }
}

// The card that claimed the beginning of a touch owns its end as well. The end point is given in
// world space, far from the row, and the second card still moves to 40 + 100 = 140.
TEST_F(CardRowTest, ATouchEndingOffTheCardStillEndsOnItAndOpensTheRow) {
    makeRow();
    engine::EventDispatcher* dispatcher = container->getEventDispatcher();
    dispatcher->injectTouchBegan(0, container->convertToWorldSpace(engine::Vec2(kX0 + 10.0f, kY0 + 75.0f)));
    dispatcher->injectTouchEnded(0, engine::Vec2(1200.0f, 700.0f));
    frames(20);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].phase, Phase::ENDED);
    EXPECT_EQ(heard[1].index, 0);
    EXPECT_EQ(cards[1]->getPositionX(), kX0 + kOpen);
}

// Cards move in turn, five frames each after the frame of the touch, hence last moves at 6, 11 and
// 16. Touching the second card leaves the first two in place, and as they take no time, the third
// is done at frame 6. Touching the last card closes a row opened elsewhere, because no card
// follows it.
TEST_F(CardRowTest, WalkMovesOneCardAfterAnotherAndSkipsCardsInPlace) {
    struct Case {
        const char* name;
        float openFirstAt;  // a touch that opens the row beforehand; 0: the row starts closed
        float touchAt;
        std::vector<float> ends;  // x of each card, less kX0
        std::vector<int> lastMoved;
    };
    const Case cases[] = {
        {"closed row, first card", 0.0f, kX0 + 30.0f, {0, 100, 160, 220}, {0, 6, 11, 16}},
        {"closed row, second card", 0.0f, kX0 + 90.0f, {0, 60, 160, 220}, {0, 0, 6, 11}},
        {"closed row, last card", 0.0f, kX0 + 200.0f, {0, 60, 120, 180}, {0, 0, 0, 0}},
        {"row open at the first, last card", kX0 + 30.0f, kX0 + 300.0f, {0, 60, 120, 180}, {0, 6, 11, 16}},
        {"row open at the first, first again", kX0 + 30.0f, kX0 + 30.0f, {0, 100, 160, 220}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeRow();
        if (c.openFirstAt > 0.0f) {
            tapAt(c.openFirstAt, kY0 + 75.0f);
            // Lets the opening walk finish, so the measured walk starts from cards at rest.
            frames(30);
        }
        heard.clear();
        const Walk walk = watchWalk(c.touchAt);
        EXPECT_EQ(walk.lastMoved, c.lastMoved);
        EXPECT_LE(walk.mostAtOnce, 1);
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->getPositionX(), kX0 + c.ends[i]) << i;
            EXPECT_EQ(cards[i]->getPositionY(), kY0) << i;
        }
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[1].phase, Phase::ENDED);
    }
}

TEST_F(CardRowTest, WalkWithIndexesOutsideTheRowMovesNothing) {
    makeRow();
    // Puts one card where no layout would, so that a walk that starts by mistake gives itself away
    // by pulling it back.
    cards[2]->setPositionX(999.0f);
    struct Case {
        int from;
        int to;
    };
    // With four cards the valid indexes are 0 to 3, so each pair has one end just outside.
    const Case cases[] = {{-1, 0}, {0, -1}, {0, 4}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        ActionCreator::startFlowAnimationOneByOne(c.from, c.to, cards, kStep, kOpen);
        frames(20);
        EXPECT_EQ(cards[2]->getPositionX(), 999.0f);
    }
    // With an empty list even index 0 is outside, and the call has to return without reaching for
    // a card.
    ActionCreator::startFlowAnimationOneByOne(0, 0, {}, kStep, kOpen);
    // The counter-check: valid indexes do bring the shifted card back, to 40 + 120 = 160, so the
    // stillness above came from the refused indexes.
    ActionCreator::startFlowAnimationOneByOne(0, 3, cards, kStep, kOpen);
    frames(20);
    EXPECT_EQ(cards[2]->getPositionX(), kX0 + 2 * kStep);
}
