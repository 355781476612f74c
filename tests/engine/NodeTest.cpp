/*
 * Checks the node tree: child order and lookup, reference counting, enter and exit hooks, timers
 * and actions, coordinate conversion and opacity. The tests build small trees, attach them to
 * scene_ where they need to run, and advance time with frames. RecordingNode writes its hooks into
 * the shared HookLog; take hands over the lines and empties it, so a comparison covers just what
 * happened since the one before.
 */
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HookRecorder.h"
#include "RunningScene.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/View.h"

using namespace engine;

namespace {

std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Compares with a tolerance, as scaled and rotated points computed in floating point need not land
// exactly on whole numbers.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

// The log outlives the nodes left in the scene, which the reset in TearDown exits.
class NodeTree : public RunningScene {
protected:
    HookLog hooks;
};

TEST_F(NodeTree, ChildrenAreOrderedByZThenByArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    // Without a z-order the child counts as 0, so "d" lands between "b" at -1 and "a" at 1.
    parent->addChild(named("d"));
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    parent->getChildByName("a")->setLocalZOrder(1);  // last among its equals again
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(NodeTree, ChildLookupIsByDirectChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    parent->addChild(child, 0, 7);
    child->addChild(grandChild, 0, "deep");
    parent->addChild(Node::create(), 0, "named");
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_NE(parent->getChildByName("named"), nullptr);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST_F(NodeTree, ParentRetainsItsChildren) {
    bool deleted = false;
    Node* parent = Node::create();
    // The test's own reference keeps the parent alive over the frame, so the child's life depends
    // on the parent's reference alone.
    parent->retain();
    parent->addChild(RecordingNode::create("child", &hooks, &deleted));
    frames(1);  // the pool gave up its reference
    EXPECT_FALSE(deleted);
    parent->removeAllChildren();
    EXPECT_TRUE(deleted);
    parent->release();
}

TEST_F(NodeTree, RefusesToMakeACycle) {
    // The record is shared by the process; emptying it first lets the refusals below be counted
    // exactly.
    clearRecordedAssertions();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->addChild(parent);
    parent->addChild(parent);
    parent->addChild(child);  // has a parent already
    // One assertion for each refused call: the child taking its own parent, the parent taking
    // itself, and the child being added a second time.
    EXPECT_EQ(recordedAssertions().size(), 3u);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    clearRecordedAssertions();
}

TEST_F(NodeTree, EnterReachesChildrenFirstAndLateChildrenAtOnce) {
    RecordingNode* parent = RecordingNode::create("parent", &hooks);
    parent->addChild(RecordingNode::create("child", &hooks));
    scene_->addChild(parent);
    // Each hook writes its line after the engine's part, which reaches the children.
    EXPECT_EQ(hooks.take(),
              (std::vector<std::string>{"child enter", "parent enter", "child didFinish", "parent didFinish"}));
    EXPECT_TRUE(parent->isRunning());
    parent->addChild(RecordingNode::create("late", &hooks));
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"late enter", "late didFinish"}));

    // Removal without cleanup still runs the exit hooks: the children in their order, then the
    // parent.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"child exit", "late exit", "parent exit"}));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTree, RemovingANodeFromInsideItsOwnCallbacksIsSafe) {
    bool deleted = false;
    Node* byTimer = RecordingNode::create("timer", &hooks, &deleted);
    scene_->addChild(byTimer);
    // Once the pool has let go, the scene's reference is the last one, so this removal would free
    // the node in the middle of its own callback unless the engine holds on to it until the
    // callback is over.
    byTimer->schedule([byTimer](float) { byTimer->removeFromParent(); }, "remove");
    frames(2);
    EXPECT_TRUE(deleted);

    deleted = false;
    Node* byAction = RecordingNode::create("action", &hooks, &deleted);
    scene_->addChild(byAction);
    // The first step removes the node, so the MoveBy that follows in the sequence must not reach
    // it any more.
    byAction->runAction(Sequence::create(CallFuncN::create([](Node* node) { node->removeFromParent(); }),
                                         MoveBy::create(1.0f, Vec2(1, 1)), nullptr));
    frames(2);
    EXPECT_TRUE(deleted);

    // A child removed while its siblings are being entered.
    Node* parent = Node::create();
    RecordingNode* first = RecordingNode::create("first", &hooks);
    Node* second = Node::create();
    parent->addChild(first);
    parent->addChild(second);
    // Removes a sibling from its own onEnter, while the parent is still walking through its
    // children. The base onEnter comes first, so the node itself has entered before it changes the
    // tree.
    struct Remover : Node {
        Node* victim = nullptr;
        void onEnter() override {
            Node::onEnter();
            getParent()->removeChild(victim);
        }
    };
    // Node::create would build a plain Node, so this one is made with new and autoreleased by
    // hand, which leaves the parent as its owner.
    auto* remover = new Remover();
    remover->autorelease();
    remover->victim = second;
    // The z-order of -1 puts the remover ahead of its siblings, so "second" is gone before its
    // turn to enter. "first" and the remover are the two children left.
    parent->addChild(remover, -1);
    scene_->addChild(parent);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_FALSE(second->getParent());
}

TEST_F(NodeTree, CleanupDecidesWhetherTimersAndActionsSurviveRemoval) {
    struct Case {
        bool cleanup;
        size_t actionsAfter;
        bool scheduledAfter;
    };
    // With cleanup, the action and the timer end at removal. Without it they stay attached but
    // stand still, and the timer goes on once the node is back in the scene.
    for (const Case& c : {Case{true, 0, false}, Case{false, 1, true}}) {
        SCOPED_TRACE(c.cleanup);
        Node* node = Node::create();
        // Removal drops the parent's reference while the test goes on using the node, so it needs
        // one of its own.
        node->retain();
        scene_->addChild(node);
        node->runAction(MoveBy::create(1.0f, Vec2(50, 0)));
        int calls = 0;
        node->schedule([&](float) { ++calls; }, "tick");
        frames(5);
        node->removeFromParentAndCleanup(c.cleanup);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.actionsAfter);
        EXPECT_EQ(node->isScheduled("tick"), c.scheduledAfter);
        const int callsWhenRemoved = calls;
        const Vec2 positionWhenRemoved = node->getPosition();
        frames(5);  // not in the running scene: nothing moves
        EXPECT_EQ(calls, callsWhenRemoved);
        EXPECT_EQ(node->getPosition(), positionWhenRemoved);
        scene_->addChild(node);
        frames(5);
        EXPECT_EQ(calls > callsWhenRemoved, c.scheduledAfter);
        // The timer writes to calls, a local of this round, so the node has to leave the scene
        // before the round ends.
        node->removeFromParent();
        node->release();
    }
}

TEST_F(NodeTree, PauseHoldsTimersUpdatesAndActionsOfTheNodeOnly) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* node = new Counter();
    node->autorelease();
    Node* child = Node::create();
    node->addChild(child);
    scene_->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->scheduleUpdate();
    node->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
    child->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
    frames(5);
    node->pause();
    frames(5);
    // The five frames before the pause count; the five during it do not.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(node->updates, 5);
    // Five frames cover half of the 0.2 s move, so x stops at 10 / 2 = 5. The child's own action
    // was not paused and has reached its end.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    EXPECT_EQ(child->getPosition(), Vec2(10, 0));
    node->resume();
    frames(5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    node->unscheduleUpdate();
    frames(1);
    // Five updates from each side of the pause; the frame after unscheduleUpdate adds none.
    EXPECT_EQ(node->updates, 10);
}

TEST_F(NodeTree, SpaceConversionFollowsTheWholeParentChain) {
    Node* parent = Node::create();
    parent->setContentSize(Size(100, 100));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(200, 100);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setPosition(10, 20);
    child->setScaleX(-1.0f);  // mirrored
    parent->addChild(child);
    scene_->addChild(parent);

    struct Case {
        Vec2 local;
        Vec2 world;
    };
    // parent's origin is at (200 - 100, 100 - 100); the child sits at 2 * (10, 20) from it.
    const Case cases[] = {{{0, 0}, {120, 40}}, {{5, 0}, {110, 40}}, {{0, 5}, {120, 50}}};
    // Each pair is checked in both directions. Point (5, 0) is mirrored to -5 and doubled to -10,
    // so x is 120 - 10 = 110; (0, 5) is only doubled, so y is 40 + 10 = 50.
    for (const Case& c : cases) {
        expectNear(child->convertToWorldSpace(c.local), c.world);
        expectNear(child->convertToNodeSpace(c.world), c.local);
    }

    parent->setRotation(90.0f);  // clockwise: local +x points down
    // (50, 50) is the anchor, about which the node turns, so it stays at the parent's position.
    // (60, 50) lies 10 to its right, 20 after scaling, and the turn puts it 20 below: y is 100 -
    // 20 = 80.
    expectNear(parent->convertToWorldSpace(Vec2(50, 50)), Vec2(200, 100));
    expectNear(parent->convertToWorldSpace(Vec2(60, 50)), Vec2(200, 80));
}

TEST_F(NodeTree, RotationSkewOf180MirrorsOneAxis) {
    Node* node = Node::create();
    node->setPosition(100, 100);
    // The Y skew flips x alone: (10, 5) lands at 100 - 10 = 90 and 100 + 5 = 105. The X skew below
    // flips y alone and gives 110 and 95.
    node->setRotationSkewY(180.0f);
    expectNear(node->convertToWorldSpace(Vec2(10, 5)), Vec2(90, 105));
    // Set back first, since both skews together would flip both axes.
    node->setRotationSkewY(0.0f);
    node->setRotationSkewX(180.0f);
    expectNear(node->convertToWorldSpace(Vec2(10, 5)), Vec2(110, 95));
}

TEST_F(NodeTree, BoundingBoxIsInTheParentSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 50);
    // The corner is the position less half the size: 100 - 20 = 80 and 50 - 10 = 40.
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 40, 40, 20));
    node->setScale(2.0f);
    // Scaling works about the anchor, so the 80 x 40 box starts at 100 - 40 = 60 and 50 - 20 = 30.
    EXPECT_EQ(node->getBoundingBox(), Rect(60, 30, 80, 40));
    node->setScale(1.0f);
    node->setRotation(90.0f);
    // A quarter turn swaps width and height, so the box is 20 wide and starts at 100 - 10 = 90.
    const Rect turned = node->getBoundingBox();
    EXPECT_NEAR(turned.origin.x, 90, 1e-4);
    EXPECT_NEAR(turned.size.width, 20, 1e-4);
    EXPECT_NEAR(turned.size.height, 40, 1e-4);
}

TEST_F(NodeTree, LayersPlaceTheirCornerAndScaleAboutTheirCentre) {
    // The layers below are given no size and are expected at 1280 x 720, so the director gets its
    // view before they are created.
    Director::getInstance()->setView(View::create("test"));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1280, 720));
    layer->setPosition(10, 0);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10, 0));
    layer->setScale(0.5f);
    // Halving about the centre (640, 360) moves the corner in by 320 and 180; the position adds 10
    // to x, which makes (330, 180).
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(330, 180));

    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 160));
    EXPECT_EQ(shade->getContentSize(), Size(1280, 720));
    // The alpha of the Color4B becomes the node's opacity, and the other three parts its colour.
    EXPECT_EQ(shade->getOpacity(), 160);
    EXPECT_EQ(shade->getColor(), Color3B::BLACK);
}

TEST_F(NodeTree, DisplayedOpacityMultipliesCascadingParents) {
    Node* grandParent = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grandParent->addChild(parent);
    parent->addChild(child);
    grandParent->setOpacity(128);
    parent->setOpacity(128);
    child->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);  // nobody cascades
    parent->setCascadeOpacityEnabled(true);
    // The switch belongs to the node that hands its opacity down, so only parent's 128 counts
    // here. With grandParent's switch on as well, 128 * 128 / 255 is about 64.25, which gives 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    grandParent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

}  // namespace
