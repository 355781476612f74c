/*
 * Checks where a tap on a node would land and why it would be refused, without sending a touch.
 * The tests build small node trees, mostly under the fixture's panel, and ask TapCheck::aim for a
 * point and a refusal; an empty refusal means the tap would reach the node. Refusals are compared
 * word for word, node paths and coordinates included, so renaming or moving a node here changes
 * the expected text. Order matters too: a sibling added later lies in front of the earlier ones
 * and can take their touches.
 */
#include "TapCheck.h"

#include "CheckedScreen.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/ext/TableView.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LayoutFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

using TapCheckTest = CheckedScreen;

// A 400 x 300 table view of no cells at the panel's corner: what is put in it stands where
// its scrolling left it.
Node* table(Node* parent) {
    // Returned as a plain Node, so this function can itself serve as a case's view builder further
    // down.
    ext::TableView* made = ext::TableView::create(nullptr, Size(400, 300));
    made->setName("Tbl_list");
    parent->addChild(made);
    return made;
}

// A tap aims at the node's centre; it fails, saying why, unless the dispatcher would hand the
// touch to the node, a panel holding it or a node in it.
TEST_F(TapCheckTest, ATapThatWouldNotReachItsNodeSaysWhy) {
    // The builder gets the emptied panel and returns the node to aim at, which need not be the
    // last one it adds: in the mask case it is the button underneath.
    struct Case {
        const char* what;
        std::function<Node*(Node*)> build;  // gives the tapped node
        std::string refusal;
    };
    const Case cases[] = {
        {"a button that takes the touch", [](Node* in) { return button("Btn_ok", Vec2(100, 100), in); }, ""},
        {"a hidden button",
         [](Node* in) {
             ui::Button* ok = button("Btn_ok", Vec2(100, 100), in);
             ok->setVisible(false);
             return ok;
         },
         "it is not shown"},
        {"a button in a hidden panel",
         [](Node* in) {
             ui::Layout* pop = holder("Pnl_pop", in);
             // The button's own flag stays on, so the refusal has to come from walking up its
             // parents, and it names the hidden one by its path.
             pop->setVisible(false);
             return button("Btn_ok", Vec2(100, 100), pop);
         },
         "it is not shown: Scene/Pnl_main/Pnl_pop is hidden"},
        {"a disabled button",
         [](Node* in) {
             ui::Button* ok = button("Btn_ok", Vec2(100, 100), in);
             ok->setEnabled(false);
             return ok;
         },
         "it takes no touches (disabled)"},
        {"a text nothing around hears touches for", [](Node* in) { return text("Lab_title", "Title", in); },
         "it takes no touches (nothing in it or around it hears them)"},
        {"a button in a disabled panel",
         [](Node* in) {
             ui::Layout* pop = holder("Pnl_pop", in);
             // The button itself stays enabled; a disabled parent is enough to refuse the tap,
             // with a reason different from that of a disabled button.
             pop->setEnabled(false);
             return button("Btn_ok", Vec2(100, 100), pop);
         },
         "it takes no touches (a parent disabled)"},
        {"a button below the frame", [](Node* in) { return button("btn_yingxiong", Vec2(685, -195), in); },
         "nothing of it is seen: (685, -195) 100x60 lies outside the 1280x720 frame"},
        {"a button under a mask that takes every touch",
         [](Node* in) {
             // At 100x60 this button's centre is (590 + 50, 330 + 30) = (640, 360), the point the
             // refusal names. The mask has to be added after it to lie in front.
             ui::Button* buy = button("Btn_Buy", Vec2(590, 330), in);
             ui::Layout* mask = holder("Pnl_mask", in);
             mask->setContentSize(kScreen);
             mask->setTouchEnabled(true);
             return buy;
         },
         "the touch at (640, 360) is taken by Scene/Pnl_main/Pnl_mask"},
        {"a button under a layer whose listener cannot be asked",
         [](Node* in) {
             ui::Button* buy = button("Btn_Buy", Vec2(590, 330), in);
             Node* layer = Node::create();
             layer->setName("Lyr_fight");
             in->addChild(layer);
             // This listener has an onTouchBegan but no claimsAt, so there is no way to learn
             // which points it takes short of running its handler. The refusal therefore says "may
             // be taken". The layer is the button's sibling, not its parent, so a touch it takes
             // does not count as reaching the button.
             auto* listener = EventListenerTouchOneByOne::create();
             listener->setSwallowTouches(true);
             listener->onTouchBegan = [](Touch*, Event*) { return true; };
             Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
             return buy;
         },
         "the touch at (640, 360) may be taken by Scene/Pnl_main/Lyr_fight, whose listener cannot be asked"},
        {"a picture in a panel that takes touches",
         [](Node* in) {
             ui::Layout* card = holder("Pnl_card", in);
             // The picture is not made touchable itself. The panel holding it takes the touch, and
             // that counts as reaching the picture.
             card->setTouchEnabled(true);
             ui::ImageView* face = ui::ImageView::create("Image/Icon/hero.png");
             face->setName("Img_face");
             face->setPosition(Vec2(100, 100));
             card->addChild(face);
             return face;
         },
         ""},
        {"a button cut off by its clipping panel",
         [](Node* in) {
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             // The panel is 400 wide and the button starts at x 500, so no part of it is left to
             // aim at although it lies within the frame.
             return button("item_9", Vec2(500, 100), clip);
         },
         "nothing of it is seen: Scene/Pnl_main/Pnl_clip cuts it away"},
        {"a cell scrolled out of its table view",
         [](Node* in) { return button("Btn_cell", Vec2(500, 100), table(in)); },
         "nothing of it is seen: Scene/Pnl_main/Tbl_list cuts it away"},
        {"a cell whose button takes the touch",
         [](Node* in) {
             // The cell is not made touchable; the button inside it gets the touch, which counts
             // as reaching the cell.
             ui::Layout* cell = holder("item_0", in);
             button("Btn_cell", Vec2(150, 120), cell);
             return cell;
         },
         ""},
        {"a building whose layer hit-tests its touches itself",
         [](Node* in) {
             Node* layer = Node::create();
             layer->setContentSize(kScreen);
             in->addChild(layer);
             // Like the fight layer's listener above, this one has no claimsAt, yet the tap is
             // accepted: here the layer is the building's parent, so a touch it takes has reached
             // a panel holding the node.
             auto* listener = EventListenerTouchOneByOne::create();
             listener->setSwallowTouches(true);
             listener->onTouchBegan = [](Touch*, Event*) { return true; };
             Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
             Node* building = Node::create();
             building->setName("b23");
             building->setContentSize(Size(200, 200));
             building->setPosition(Vec2(300, 300));
             layer->addChild(building);
             return building;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nodes of the case before would otherwise stay in the tree, and a mask among them could
        // take the touches of the next case.
        panel->removeAllChildren();
        Node* tapped = c.build(panel);
        EXPECT_EQ(TapCheck::aim(tapped, kFrame).refusal, c.refusal);
    }
}

// A finger lands on what a player sees of the node: its box cut to the frame and to the
// views that clip it.
TEST_F(TapCheckTest, ATapLandsOnTheCentreOfWhatIsSeenOfItsNode) {
    const auto plain = [](Node* in) { return static_cast<Node*>(holder("Pnl", in)); };
    const auto clipping = [](Node* in) {
        ui::Layout* clip = holder("Pnl_clip", in);
        clip->setClippingEnabled(true);
        return static_cast<Node*>(clip);
    };
    struct Case {
        const char* what;
        std::function<Node*(Node*)> view;
        Vec2 corner;
        Vec2 point;
    };
    // The button is 100x60, so y stays at 100 + 30 = 130 and only x varies. At -50 the part seen
    // runs from 0 to 50, with its middle at 25. At 350 the 400 wide view leaves 350 to 400, with
    // its middle at 375.
    const Case cases[] = {
        {"wholly seen", plain, {100, 100}, {150, 130}},
        {"half off the frame's left edge", plain, {-50, 100}, {25, 130}},
        {"half cut off by its clipping panel", clipping, {350, 100}, {375, 130}},
        {"half scrolled out of its table view", table, {350, 100}, {375, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->removeAllChildren();
        const TapCheck::Aim aim = TapCheck::aim(button("b17", c.corner, c.view(panel)), kFrame);
        EXPECT_EQ(aim.refusal, "");
        EXPECT_EQ(aim.point, c.point);
    }
}

// Where another node covers the middle of what is seen, a finger takes a free place of it, as
// a player taps the seen half of a building; wholly covered, the tap is refused at the middle.
TEST_F(TapCheckTest, ATapWhoseMiddleIsCoveredLandsOnAFreePlaceOfItsNode) {
    ui::Button* half = button("b7", Vec2(100, 100), panel);
    // Covers x from 150 on, and with it the middle (150, 130) of the first button. The place
    // expected instead is a tenth of the box in from its left and top edges: 100 + 10 = 110 and
    // 160 - 6 = 154.
    button("b8", Vec2(150, 100), panel);
    const TapCheck::Aim aim = TapCheck::aim(half, kFrame);
    EXPECT_EQ(aim.refusal, "");
    EXPECT_EQ(aim.point, Vec2(110, 154));

    // Pictures a panel takes the touches of, as the city's buildings: the one drawn on top
    // is under the finger.
    ui::Layout* floor = holder("Floor_1", panel);
    floor->setTouchEnabled(true);
    ui::ImageView* behind = picture(Size(100, 100), floor);
    behind->setName("b6");
    // Shifted by 50, this picture covers the middle (50, 50) of the one behind. Both belong to the
    // same touchable panel, so the panel taking the touch is not enough: the picture in front
    // decides which one is hit. The free place is again a tenth in, at (10, 90).
    picture(Size(100, 100), floor)->setPosition(Vec2(50, 0));
    const TapCheck::Aim building = TapCheck::aim(behind, kFrame);
    EXPECT_EQ(building.refusal, "");
    EXPECT_EQ(building.point, Vec2(10, 90));

    // Two buttons with the same box leave no free place, so the refusal names the middle, (550,
    // 130). At x 500 they also stand clear of the 400 wide floor panel.
    ui::Button* whole = button("b17", Vec2(500, 100), panel);
    button("btn_qiandao", Vec2(500, 100), panel);
    EXPECT_EQ(TapCheck::aim(whole, kFrame).refusal, "the touch at (550, 130) is taken by Scene/Pnl_main/btn_qiandao");
}

// A skeleton figure is drawn and touched around its foot point, as the tower's floor figures
// are: a tap aims at its middle, over that point.
TEST_F(TapCheckTest, ATapOnASkeletonFigureAimsAtItsMiddleOverItsFootPoint) {
    spine::SkeletonAnimation* figure = spine::SkeletonAnimation::createWithFile("none.skel", "none.atlas");
    ASSERT_NE(figure, nullptr);
    figure->setContentSize(Size(200, 200));
    figure->setPosition(Vec2(640, 55));
    panel->addChild(figure);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Gives the check a way to ask which points the listener takes without running onTouchBegan.
    // The rectangle is in the figure's own space with the foot point as origin, so it reaches 100
    // to either side and 200 up.
    listener->claimsAt = [figure](const Vec2& at) {
        const Vec2 local = figure->convertToNodeSpace(at);
        return Rect(-100, 0, 200, 200).containsPoint(local);
    };
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    figure->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, figure);
    // The box is centred on the foot point in x only: 640 - 100 = 540, while y starts at 55. Its
    // middle is therefore (640, 55 + 100) = (640, 155).
    EXPECT_EQ(ScreenBox::of(figure), Rect(540, 55, 200, 200));
    const TapCheck::Aim aim = TapCheck::aim(figure, kFrame);
    EXPECT_EQ(aim.refusal, "");
    EXPECT_EQ(aim.point, Vec2(640, 155));
}

// The tutorial's mask takes every touch outside its hole.
TEST_F(TapCheckTest, ATapUnderTheTutorialMaskReachesOnlyThroughItsHole) {
    // Has to be written before GuideLayer::create is called with the same name, click_sample.
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + "Image/UIguideChain1/click_sample.ExportJson",
                                     support::guideMaskLayout()));
    ui::Button* outside = button("Btn_back", Vec2(100, 100), panel);
    ui::Button* inside = button("Btn_hero", Vec2(590, 330), panel);
    GuideLayer* mask = GuideLayer::create("click_sample", true);
    ASSERT_NE(mask, nullptr);
    // Added to the scene after the panel, so the mask lies in front of both buttons, and its path
    // in the refusal starts at the scene. The hole leaves (640, 360), the centre of the second
    // button, free.
    scene->addChild(mask);
    EXPECT_EQ(TapCheck::aim(outside, kFrame).refusal, "the touch at (150, 130) is taken by Scene/GuideLayer");
    EXPECT_EQ(TapCheck::aim(inside, kFrame).refusal, "");
}

TEST_F(TapCheckTest, APointOffTheFrameCannotBeTouched) {
    // The frame's edges count as inside, so both opposite corners can be touched. One coordinate
    // out of range is enough for a refusal: y is below 0 in the third check and above 720 in the
    // last.
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(0, 0), kFrame), "");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(1280, 720), kFrame), "");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(730, -150), kFrame), "(730, -150) lies outside the 1280x720 frame");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(40, 1300), kFrame), "(40, 1300) lies outside the 1280x720 frame");
}

}  // namespace
