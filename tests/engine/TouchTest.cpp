/*
 * Checks how the event dispatcher hands touches and the back key to listeners bound to scene
 * nodes. Injected input is queued and reaches the listeners when a frame runs, front-most node
 * first, until a listener claims the touch and swallows it. Most tests build a few nodes, attach
 * recording listeners, inject input, run frames and compare the recorded lines with the expected
 * order. Others ask the dispatcher who would take a touch at a point, which delivers nothing.
 */
#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningScene.h"
#include "engine/Event.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

// Fixture with a running scene. The listeners made by listen() write into one shared record, so
// the order between different nodes can be compared; take() reads and empties it.
class TouchInput : public RunningScene {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A listener on `node` that writes "<name> <phase>" and claims when `claims`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // name and claims are captured by value because the listener is called long after listen()
        // has returned. The fixture itself is captured by pointer.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            heard.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + " cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // Swapping leaves the record empty, so the next expectation sees only what was heard after
    // this call.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(heard);
        return taken;
    }

    std::vector<std::string> heard;
};

TEST_F(TouchInput, FrontMostNodeHearsFirst) {
    // node_ is in the scene; build a small tree around it.
    Node* back = Node::create();
    // Gets z-order -1 below, which puts it behind its own parent: it hears after "back" but still
    // before the scene.
    Node* behindBack = Node::create();
    Node* onBack = Node::create();
    Node* front = Node::create();
    Node* onFront = Node::create();
    back->addChild(behindBack, -1);
    back->addChild(onBack);
    scene_->addChild(back);
    scene_->addChild(front);  // later sibling: in front of `back`
    front->addChild(onFront, 2);
    node_->setLocalZOrder(5);  // highest z in the scene

    listen(scene_, "scene", false, false);
    listen(back, "back", false, false);
    listen(behindBack, "behind back", false, false);
    listen(onBack, "on back", false, false);
    listen(front, "front", false, false);
    listen(onFront, "on front", false, false);
    listen(node_, "top", false, false);
    listen(node_, "top second listener", false, false);
    listen(back, "back second listener", false, false);  // added after listeners of nodes in front
    // Every listener declines, so the touch travels through all nine, and no "ended" line follows
    // because nobody claimed it.
    tap(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"top began", "top second listener began", "on front began",
                                                "front began", "on back began", "back began",
                                                "back second listener began", "behind back began", "scene began"}));
}

// The order is kept between events, so every kind of change to the tree must show in the next one.
TEST_F(TouchInput, OrderFollowsTheTreeFromOneTouchToTheNext) {
    // The nodes a case may rearrange. a and b start as siblings under one holder with b added
    // last, so b is in front and hears first.
    struct Tree {
        Node* a;
        Node* b;
        Node* c;  // has a listener but is not in the tree yet
    };
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas can't capture anything; whatever a change needs
        // must come through the Tree.
        void (*apply)(Tree&);
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"nothing", [](Tree&) {}, {"b began", "a began"}},
        {"z-order raised", [](Tree& t) { t.a->setLocalZOrder(1); }, {"a began", "b began"}},
        {"a node with a listener joins",
         [](Tree& t) { t.a->getParent()->addChild(t.c); },
         {"c began", "b began", "a began"}},
        {"a child moves under its sibling",
         [](Tree& t) {
             // The parent may hold the last reference, so removing the node could delete it. The
             // extra reference carries it over to the new parent, and is given back once addChild
             // has taken its own.
             t.a->retain();
             t.a->removeFromParent();
             t.b->addChild(t.a);
             t.a->release();
         },
         {"a began", "b began"}},
        {"a node with a listener leaves the scene",
         [](Tree& t) {
             // c is not in the scene, so b moves out of the scene with its listener still
             // attached. Only a is left to hear the touch.
             t.b->retain();
             t.b->removeFromParent();
             t.c->addChild(t.b);
             t.b->release();
         },
         {"a began"}},
        {"a node leaves and comes back in front",
         [](Tree& t) {
             // Read before the removal, because afterwards the node has no parent to ask.
             Node* holder = t.a->getParent();
             t.a->retain();
             t.a->removeFromParent();
             holder->addChild(t.a);
             t.a->release();
         },
         {"a began", "b began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Node* holder = Node::create();
        scene_->addChild(holder);
        Tree tree{Node::create(), Node::create(), Node::create()};
        holder->addChild(tree.a);
        holder->addChild(tree.b);
        // c has no parent to keep it alive while frames run, so the test holds a reference until
        // the end of the round.
        tree.c->retain();
        listen(tree.a, "a", false, false);
        listen(tree.b, "b", false, false);
        listen(tree.c, "c", false, false);
        // This first tap makes the dispatcher settle on an order before the tree changes. Without
        // it the second tap would be the first to need an order, and one wrongly kept from before
        // the change would go unnoticed.
        tap(Vec2(1, 1));
        frames(1);
        EXPECT_EQ(take(), (std::vector<std::string>{"b began", "a began"}));
        c.apply(tree);
        tap(Vec2(1, 1));
        frames(1);
        EXPECT_EQ(take(), c.order);
        // Takes this round's nodes out of the scene, so their listeners stay silent in the next
        // round.
        holder->removeFromParent();
        tree.c->release();
    }
}

// Both nodes claim the touch, so the only thing that differs between the cases is whether the
// front one swallows. If it does, the scroll node doesn't even hear the beginning; if not, each
// phase reaches both nodes before the next phase starts.
TEST_F(TouchInput, SwallowedClaimGoesNoFurtherAndAnOpenClaimGoesOn) {
    struct Case {
        bool swallow;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {true, {"catcher began", "catcher moved", "catcher ended"}},
        // A catcher over a scroll view: both follow the whole touch.
        {false, {"catcher began", "scroll began", "catcher moved", "scroll moved", "catcher ended", "scroll ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swallow);
        // The nodes of the previous round stay in the scene, so their listeners must go or they
        // would add lines to this round.
        dispatcher()->removeAllEventListeners();
        Node* scroll = Node::create();
        Node* catcher = Node::create();
        scene_->addChild(scroll);
        scene_->addChild(catcher);
        listen(scroll, "scroll", true, true);
        listen(catcher, "catcher", true, c.swallow);
        dispatcher()->injectTouchBegan(0, Vec2(5, 5));
        dispatcher()->injectTouchMoved(0, Vec2(6, 5));
        dispatcher()->injectTouchEnded(0, Vec2(6, 5));
        frames(1);
        EXPECT_EQ(take(), c.heard);
    }
}

// Who would take a touch is asked of each listener's claimsAt, front-most first, and stops at
// the first that claims it swallowing; nothing hears a touch. One that cannot be asked is
// listed as one that may take it.
TEST_F(TouchInput, WhoWouldClaimATouchIsAskedWithoutDeliveringIt) {
    Node* back = Node::create();
    Node* middle = Node::create();
    Node* front = Node::create();
    Node* away = Node::create();
    for (Node* node : {back, middle, front}) scene_->addChild(node);
    // Makes a listener that can be asked in advance: it would claim any point with x at or beyond
    // fromX. A listener made by plain listen() has no claimsAt, which is the case of "middle".
    const auto askable = [&](Node* node, const std::string& name, bool swallows, float fromX) {
        EventListenerTouchOneByOne* listener = listen(node, name, true, swallows);
        listener->claimsAt = [fromX](const Vec2& at) { return at.x >= fromX; };
        return listener;
    };
    askable(back, "back", true, 0);
    listen(middle, "middle", true, false);
    EventListenerTouchOneByOne* frontListener = askable(front, "front", true, 50);
    askable(away, "away", true, 0);  // not in the scene

    const auto claimers = [this, back, middle, front](const Vec2& at) {
        std::vector<std::string> nodes;
        for (EventListenerTouchOneByOne* listener : dispatcher()->touchClaimersAt(at)) {
            const Node* node = listener->getAssociatedNode();
            nodes.push_back(node == front ? "front" : node == middle ? "middle" : node == back ? "back" : "another");
        }
        return nodes;
    };
    // At x = 60 the front listener claims (60 >= 50) and swallows, so nobody behind it is listed.
    EXPECT_EQ(claimers(Vec2(60, 0)), std::vector<std::string>{"front"});
    // At x = 10 the front listener declines. The middle one can't be asked, so it is listed and,
    // not swallowing, lets the search go on to back.
    EXPECT_EQ(claimers(Vec2(10, 0)), (std::vector<std::string>{"middle", "back"}));
    // A disabled listener is passed over, so x = 60 now gives the same answer as x = 10.
    frontListener->setEnabled(false);
    EXPECT_EQ(claimers(Vec2(60, 0)), (std::vector<std::string>{"middle", "back"}));
    // Whether a node hears touches now: bound, enabled and in the running scene.
    EXPECT_TRUE(dispatcher()->hearsTouches(back));
    // Each refusal has its own cause: front has its listener disabled, away is outside the scene,
    // and node_ has no listener at all.
    EXPECT_FALSE(dispatcher()->hearsTouches(front));
    EXPECT_FALSE(dispatcher()->hearsTouches(away));
    EXPECT_FALSE(dispatcher()->hearsTouches(node_));
    // Had a question queued a touch, this frame would deliver it and the record would not be
    // empty.
    frames(1);
    EXPECT_TRUE(take().empty());
}

// A mask that lets touches through a hole in it swallows only those outside: it is asked
// where, not by the flag its last touch left.
TEST_F(TouchInput, AListenerThatSwallowsByPlaceIsAskedWhere) {
    Node* mask = Node::create();
    scene_->addChild(mask);
    listen(node_, "below", true, false)->claimsAt = [](const Vec2&) { return true; };
    EventListenerTouchOneByOne* masking = listen(mask, "mask", true, false);
    masking->claimsAt = [](const Vec2&) { return true; };
    // Decides in place of the fixed flag, which listen() set to false. At x = 150 the mask
    // swallows and is the only claimer; at x = 50 the node below is listed as well.
    masking->swallowsAt = [](const Vec2& at) { return at.x >= 100; };
    EXPECT_EQ(dispatcher()->touchClaimersAt(Vec2(150, 0)).size(), 1u);
    EXPECT_EQ(dispatcher()->touchClaimersAt(Vec2(50, 0)).size(), 2u);
    EXPECT_TRUE(masking->wouldSwallowAt(Vec2(150, 0)));
    EXPECT_FALSE(masking->wouldSwallowAt(Vec2(50, 0)));
}

TEST_F(TouchInput, OnlyAClaimedTouchBringsTheRestOfIt) {
    Node* upper = Node::create();
    scene_->addChild(upper);
    listen(node_, "lower", true, false);
    listen(upper, "upper", false, true);  // declines: swallowing does not matter then
    // The upper listener hears the beginning but declines, so the cancellation goes only to the
    // lower one, which claimed.
    dispatcher()->injectTouchBegan(3, Vec2(5, 5));
    dispatcher()->injectTouchCancelled(3, Vec2(5, 5));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"upper began", "lower began", "lower cancelled"}));
}

TEST_F(TouchInput, SwallowingMayStartInTheMiddleOfATouch) {
    Node* upper = Node::create();
    scene_->addChild(upper);
    listen(node_, "lower", true, false);
    EventListenerTouchOneByOne* top = listen(upper, "upper", true, false);
    dispatcher()->injectTouchBegan(0, Vec2(5, 5));
    frames(1);
    // Both listeners have claimed by now. From here the upper one keeps the touch to itself, so
    // the lower one hears neither the move nor the end, although it claimed the start.
    top->setSwallowTouches(true);
    dispatcher()->injectTouchMoved(0, Vec2(9, 5));
    dispatcher()->injectTouchEnded(0, Vec2(9, 5));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"upper began", "lower began", "upper moved", "upper ended"}));
}

TEST_F(TouchInput, ListenersOutsideTheRunningSceneAreDeafAndGoWithTheirNode) {
    Node* loose = Node::create();
    // The node never gets a parent, so this reference keeps it alive through the frames and lets
    // the test choose when it is deleted.
    loose->retain();
    listen(loose, "loose", true, false);
    Scene* covered = Scene::create();
    Director::getInstance()->pushScene(covered);
    listen(scene_, "covered scene", true, false);  // scene_ is covered after the next frame
    frames(1);
    tap(Vec2(1, 1));
    frames(1);
    EXPECT_TRUE(take().empty());

    EventListenerTouchOneByOne* gone = listen(loose, "again", true, false);
    // Keeps the listener alive past its node, so that it can still be asked whether it is
    // registered.
    gone->retain();
    loose->release();  // deleted
    EXPECT_FALSE(gone->isRegistered());
    gone->release();
}

TEST_F(TouchInput, ListenerMayRemoveItsOwnNodeWhileHearing) {
    Node* button = Node::create();
    scene_->addChild(button);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event* event) {
        // The node leaves the scene while its own listener is running. The dispatcher must get
        // through that call and still bring the touch, beginning and end, to the listener below.
        event->getCurrentTarget()->removeFromParent();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    listen(node_, "below", true, false);
    tap(Vec2(1, 1));
    frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"below began", "below ended"}));
}

TEST_F(TouchInput, TouchKeepsItsStartPreviousAndCurrentPoints) {
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        // Overwritten by each move, so after the frame it holds the state at the last one: start
        // (10,10), previous (15,12), current (25,20) and delta (25-15, 20-12) = (10,8).
        seen = {touch->getStartLocation(), touch->getPreviousLocation(), touch->getLocation(), touch->getDelta()};
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node_);
    dispatcher()->injectTouchBegan(1, Vec2(10, 10));
    dispatcher()->injectTouchMoved(1, Vec2(15, 12));
    dispatcher()->injectTouchMoved(1, Vec2(25, 20));
    EXPECT_TRUE(seen.empty());  // queued until the next frame
    frames(1);
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 10}, {15, 12}, {25, 20}, {10, 8}}));
}

TEST_F(TouchInput, EventsForTouchesNotInProgressAreIgnored) {
    listen(node_, "node", true, false);
    // Touch 7 never began, so its move and end are dropped. Touch 8 begins twice, and the second
    // beginning is ignored because the first is still in progress, which leaves a single line.
    dispatcher()->injectTouchMoved(7, Vec2(1, 1));
    dispatcher()->injectTouchEnded(7, Vec2(1, 1));
    dispatcher()->injectTouchBegan(8, Vec2(1, 1));
    dispatcher()->injectTouchBegan(8, Vec2(2, 2));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"node began"}));
}

TEST_F(TouchInput, OneShotScheduledFromATouchRunsInTheNextFrame) {
    int frame = 0;
    int ranIn = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) {
        // Even with a delay of zero the callback must wait for the next frame. The touch is
        // delivered in frame 1, so ranIn becomes 2; the third frame would show a callback that
        // came late or ran again.
        node_->scheduleOnce([&](float) { ranIn = frame; }, 0.0f, "TouchInput::onEnded");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node_);
    tap(Vec2(1, 1));
    for (frame = 1; frame <= 3; ++frame) frames(1);
    EXPECT_EQ(ranIn, 2);
}

TEST_F(TouchInput, BackKeyIsPressedThenReleasedFrontMostFirst) {
    Node* dialog = Node::create();
    scene_->addChild(dialog);
    std::vector<std::string> keys;
    // Records only the back key. Propagation is stopped, if at all, on release and not on press,
    // so one test shows both a key event that goes on and one that is cut short.
    auto keyListener = [&](Node* node, const std::string& name, bool stops) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [&keys, name](KeyCode key, Event*) {
            if (key == KeyCode::KEY_BACK) keys.push_back(name + " pressed");
        };
        listener->onKeyReleased = [&keys, name, stops](KeyCode key, Event* event) {
            if (key == KeyCode::KEY_BACK) keys.push_back(name + " released");
            if (stops) event->stopPropagation();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    };
    keyListener(node_, "screen", false);
    keyListener(dialog, "dialog", true);
    // One call gives a press and then a release. The press passes from dialog to screen; the
    // release ends at dialog, so "screen released" must not appear.
    dispatcher()->injectBackKey();
    frames(1);
    EXPECT_EQ(keys, (std::vector<std::string>{"dialog pressed", "screen pressed", "dialog released"}));
}

}  // namespace
