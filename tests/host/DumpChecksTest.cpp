#include "DumpChecks.h"

#include "GuideModule/Screens/GuideLayer.h"
#include "TapCheck.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/WindowScroller.h"
#include "Communication/SocketCommunicator.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/Actions.h"
#include "engine/View.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LayoutFile.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

const Size kScreen(1280, 720);
const Rect kFrame(Vec2::ZERO, kScreen);

// A screen that moves its one page through the window itself, as a ladder of floors does.
class PageScroller : public Layer, public WindowScroller {
public:
    // The page is a window-sized panel at `corner`.
    static PageScroller* create(const Vec2& corner) {
        ui::Layout* page = ui::Layout::create();
        page->setName("Pnl_page");
        page->setContentSize(kScreen);
        page->setPosition(corner);
        auto* made = new PageScroller(page);
        made->init();
        made->autorelease();
        made->addChild(page);
        return made;
    }
    Node* page() const { return page_; }
    bool scrollsThroughWindow(const Node* child) const override { return child == page_; }

private:
    explicit PageScroller(Node* page) : page_(page) {}
    Node* page_;
};

// A running 1280 x 720 scene holding one panel; each case builds its nodes in the panel.
class DumpChecksTest : public ::testing::Test {
protected:
    DumpChecksTest() {
        support::writePng(folder.packageRoot() + "Image/Icon/hero.png", 30, 16);
        scene = support::freshEngine();
        panel = ui::Layout::create();
        panel->setName("Pnl_main");
        panel->setContentSize(kScreen);
        scene->addChild(panel);
    }
    ~DumpChecksTest() override { Director::getInstance()->reset(); }

    // A 100 x 60 button that takes touches, its lower left corner at `corner`.
    static ui::Button* button(const char* name, const Vec2& corner, Node* parent) {
        ui::Button* made = ui::Button::create();
        made->setName(name);
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(Size(100, 60));
        made->setAnchorPoint(Vec2(0, 0));
        made->setPosition(corner);
        made->setTouchEnabled(true);
        parent->addChild(made);
        return made;
    }
    static ui::Text* text(const char* name, const std::string& shown, Node* parent, const Vec2& at = Vec2(300, 300)) {
        ui::Text* made = ui::Text::create(shown, "", 20);
        made->setName(name);
        made->setPosition(at);
        parent->addChild(made);
        return made;
    }
    static ui::ImageView* picture(const Size& size, Node* parent) {
        ui::ImageView* made = ui::ImageView::create("Image/Icon/hero.png");
        made->setName("Img_bar");
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(size);
        made->setAnchorPoint(Vec2(0, 0));
        parent->addChild(made);
        return made;
    }
    static ui::ScrollView* list(Node* parent) {
        ui::ScrollView* made = ui::ScrollView::create();
        made->setName("List");
        made->setContentSize(Size(400, 300));
        parent->addChild(made);
        return made;
    }
    static ui::Layout* holder(const char* name, Node* parent) {
        ui::Layout* made = ui::Layout::create();
        made->setName(name);
        made->setContentSize(Size(400, 300));
        parent->addChild(made);
        return made;
    }

    TableFolder folder;
    Scene* scene = nullptr;
    ui::Layout* panel = nullptr;
};

TEST_F(DumpChecksTest, EachFindingNamesItsCheckTheNodeAndItsPath) {
    struct Case {
        const char* what;
        std::function<void(Node*)> build;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"an outline made before the text changed",
         [](Node* in) {
             ui::Text* name = text("Label_name", "Rival 1", in);
             setTextAddStroke(name, Color3B(0, 0, 0), 2);
             name->setString("Rival 6");
         },
         {"check stale-outline: Scene/Pnl_main/Label_name holds \"Rival 6\", its outline \"Rival 1\""}},
        {"an outline made after the text",
         [](Node* in) {
             ui::Text* name = text("Label_name", "Rival 1", in);
             name->setString("Rival 6");
             setTextAddStroke(name, Color3B(0, 0, 0), 2);
         },
         {}},
        {"a stale outline under a hidden panel",
         [](Node* in) {
             ui::Layout* hidden = holder("Pnl_hidden", in);
             hidden->setVisible(false);
             ui::Text* name = text("Label_name", "", hidden);
             setTextAddStroke(name, Color3B(0, 0, 0), 2);
             name->setString("30000");
         },
         {}},
        {"a button above the frame",
         [](Node* in) { button("back", Vec2(0, 1260), in); },
         {"check off-frame-touch: Scene/Pnl_main/back takes touches at (0, 1260) 100x60, wholly outside the "
          "1280x720 frame"}},
        {"a button below the frame",
         [](Node* in) { button("btn_duiwu", Vec2(885, -195), in); },
         {"check off-frame-touch: Scene/Pnl_main/btn_duiwu takes touches at (885, -195) 100x60, wholly outside "
          "the 1280x720 frame"}},
        {"a button half on the frame", [](Node* in) { button("btn_half", Vec2(1240, 700), in); }, {}},
        {"a button from the frame's right edge",
         [](Node* in) { button("btn_next", Vec2(1280, 300), in); },
         {"check off-frame-touch: Scene/Pnl_main/btn_next takes touches at (1280, 300) 100x60, wholly outside the "
          "1280x720 frame"}},
        {"a disabled button off the frame",
         [](Node* in) { button("btn_off", Vec2(0, -100), in)->setEnabled(false); },
         {}},
        {"a button that takes no touches off the frame",
         [](Node* in) { button("btn_plain", Vec2(0, -100), in)->setTouchEnabled(false); },
         {}},
        {"a hidden button off the frame",
         [](Node* in) { button("btn_hidden", Vec2(0, -100), in)->setVisible(false); },
         {}},
        {"a button scrolled out of a scroll view",
         [](Node* in) { button("item_9", Vec2(0, -900), list(in)); },
         {}},
        {"a button cut off by a clipping panel",
         [](Node* in) {
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             button("item_9", Vec2(0, 900), clip);
         },
         {}},
        {"a button on a page its screen scrolls out of the window",
         [](Node* in) {
             PageScroller* screen = PageScroller::create(Vec2(0, -720));
             button("target", Vec2(100, 100), screen->page());
             in->addChild(screen);
         },
         {}},
        {"a button beside the page its screen scrolls",
         [](Node* in) {
             PageScroller* screen = PageScroller::create(Vec2(0, 0));
             button("target", Vec2(100, -620), holder("Pnl", screen));
             in->addChild(screen);
         },
         {"check off-frame-touch: Scene/Pnl_main/PageScroller/Pnl/target takes touches at (100, -620) 100x60, "
          "wholly outside the 1280x720 frame"}},
        {"a button in a panel that does not clip",
         [](Node* in) { button("item_9", Vec2(0, 900), holder("Pnl", in)); },
         {"check off-frame-touch: Scene/Pnl_main/Pnl/item_9 takes touches at (0, 900) 100x60, wholly outside the "
          "1280x720 frame"}},
        {"a picture no search path holds",
         [](Node* in) { in->addChild(ui::ImageView::create("Image/Icon/Small/501.png")); },
         {"check missing-picture: Scene/Pnl_main/ui::ImageView shows Image/Icon/Small/501.png, which no search "
          "path holds"}},
        {"a picture on the search path",
         [](Node* in) { in->addChild(ui::ImageView::create("Image/Icon/hero.png")); },
         {}},
        {"a hidden picture no search path holds",
         [](Node* in) {
             ui::ImageView* image = ui::ImageView::create("Image/Icon/Small/501.png");
             image->setVisible(false);
             in->addChild(image);
         },
         {}},
        {"a button picture no search path holds",
         [](Node* in) { button("Btn_buy", Vec2(10, 10), in)->loadTextureNormal("Image/btn_buy.png"); },
         {"check missing-picture: Scene/Pnl_main/Btn_buy shows Image/btn_buy.png, which no search path holds"}},
        {"a panel's background no search path holds",
         [](Node* in) { holder("Pnl_bg", in)->setBackGroundImage("Image/Bg/img_bg_pata2.jpg"); },
         {"check missing-picture: Scene/Pnl_main/Pnl_bg shows Image/Bg/img_bg_pata2.jpg, which no search path "
          "holds"}},
        {"a picture drawn taller than twice the frame",
         [](Node* in) { picture(Size(12, 4800), in)->setPosition(Vec2(627, -2075)); },
         {"check oversized-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at (627, -2075) 12x4800, more "
          "than twice the 1280x720 frame"}},
        {"a picture twice the frame", [](Node* in) { picture(Size(2560, 1440), in); }, {}},
        {"a long picture in a scroll view", [](Node* in) { picture(Size(400, 4800), list(in)); }, {}},
        {"two texts on one point",
         [](Node* in) {
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "5400", in, Vec2(315, 150));
         },
         {"check piled-texts: Scene/Pnl_main/Label_xueliang \"5400\" lies on Scene/Pnl_main/Label_gongji \"1200\" "
          "(100 % of the smaller)"}},
        {"two texts that touch a little",
         [](Node* in) {
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "5400", in, Vec2(315, 135));
         },
         {}},
        {"a text and an empty one on one point",
         [](Node* in) {
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "", in, Vec2(315, 150));
         },
         {}},
        {"a text in a text",
         [](Node* in) { text("Label_count", "x3", text("Label_name", "Potion", in), Vec2(0, 0)); },
         {}},
        {"a text on a window over another",
         [](Node* in) {
             text("Label_rank_2", "9", in, Vec2(315, 150));
             ui::Layout* window = holder("Pnl_window", in);
             window->setBackGroundImage("Image/Icon/hero.png");
             text("Label_silver", "20", window, Vec2(315, 150));
         },
         {}},
        {"a number below the one line of a tall text area",
         [](Node* in) {
             ui::Text* tip = text("Lab_tip", "Attack up", in, Vec2(300, 300));
             tip->ignoreContentAdaptWithSize(false);
             tip->setContentSize(Size(210, 170));
             text("Lab_turns", "12", in, Vec2(300, 250));
         },
         {}},
        {"a number rising over another",
         [](Node* in) {
             text("Lab_damage", "120", in, Vec2(315, 150));
             text("Lab_damage", "95", in, Vec2(315, 150))->runAction(MoveBy::create(0.5f, Vec2(0, 60)));
         },
         {}},
        {"texts piled where a clipping panel cuts them away",
         [](Node* in) {
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             text("Label_gongji", "1200", clip, Vec2(315, 600));
             text("Label_xueliang", "5400", clip, Vec2(315, 600));
         },
         {}},
        {"a text reaching over the frame's left edge",
         [](Node* in) { text("Lab_adv", "Advance", in, Vec2(-27.5f, 5)); },
         {"check off-frame-text: Scene/Pnl_main/Lab_adv \"Advance\" at (-62.5, -5) 70x20 reaches outside the "
          "1280x720 frame"}},
        {"a text scrolled out of its list", [](Node* in) { text("Lab_adv", "Advance", list(in), Vec2(0, -400)); }, {}},
        {"a text a clipping panel cuts off at the frame",
         [](Node* in) {
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             text("Lab_adv", "Advance", clip, Vec2(10, 5));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->removeAllChildren();
        c.build(panel);
        EXPECT_EQ(DumpChecks::findings(scene, kFrame), c.findings);
    }
}

// The link's give-up pop-up over a screen hides it from the player; the pop-up alone, or
// another pop-up, hides nothing.
TEST_F(DumpChecksTest, AScreenUnderTheLinksGiveUpPopUpIsAFinding) {
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10085,The connection is lost for good.\n");
    const std::string giveUp = DataManager::getInstance()->searchCommonTexdtById(SocketCommunicator::kTextReconnectFailed);
    ASSERT_FALSE(giveUp.empty());
    struct Case {
        const char* what;
        std::string text;
        bool screen;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"over a screen", giveUp, true,
         {"check under-give-up: Scene/CustomPop shows the link's give-up pop-up over Scene/Pnl_main"}},
        {"another pop-up over a screen", "Not enough coins.", true, {}},
        {"the pop-up alone", giveUp, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->setVisible(c.screen);
        CustomPop* pop = CustomPop::create(c.text, nullptr, CustomPopType::Ok);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(DumpChecks::findings(scene, kFrame), c.findings);
        pop->removeFromParent();
    }
}

// A tap aims at the node's centre; it fails, saying why, unless the dispatcher would hand the
// touch to the node, a panel holding it or a node in it.
TEST_F(DumpChecksTest, ATapThatWouldNotReachItsNodeSaysWhy) {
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
             pop->setEnabled(false);
             return button("Btn_ok", Vec2(100, 100), pop);
         },
         "it takes no touches (a parent disabled)"},
        {"a button below the frame", [](Node* in) { return button("btn_yingxiong", Vec2(685, -195), in); },
         "nothing of it is seen: (685, -195) 100x60 lies outside the 1280x720 frame"},
        {"a button under a mask that takes every touch",
         [](Node* in) {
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
             return button("item_9", Vec2(500, 100), clip);
         },
         "nothing of it is seen: Scene/Pnl_main/Pnl_clip cuts it away"},
        {"a cell whose button takes the touch",
         [](Node* in) {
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
        panel->removeAllChildren();
        Node* tapped = c.build(panel);
        EXPECT_EQ(TapCheck::aim(tapped, kFrame).refusal, c.refusal);
    }
}

// A finger lands on what a player sees of the node: its box cut to the frame and to the
// views that clip it.
TEST_F(DumpChecksTest, ATapLandsOnTheCentreOfWhatIsSeenOfItsNode) {
    struct Case {
        const char* what;
        Vec2 corner;
        bool clipped;
        Vec2 point;
    };
    const Case cases[] = {
        {"wholly seen", {100, 100}, false, {150, 130}},
        {"half off the frame's left edge", {-50, 100}, false, {25, 130}},
        {"half cut off by its clipping panel", {350, 100}, true, {375, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->removeAllChildren();
        ui::Layout* in = holder("Pnl_clip", panel);
        in->setClippingEnabled(c.clipped);
        const TapCheck::Aim aim = TapCheck::aim(button("b17", c.corner, in), kFrame);
        EXPECT_EQ(aim.refusal, "");
        EXPECT_EQ(aim.point, c.point);
    }
}

// The tutorial's mask takes every touch outside its hole.
TEST_F(DumpChecksTest, ATapUnderTheTutorialMaskReachesOnlyThroughItsHole) {
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + "Image/UIguideChain1/click_sample.ExportJson",
                                     support::guideMaskLayout()));
    ui::Button* outside = button("Btn_back", Vec2(100, 100), panel);
    ui::Button* inside = button("Btn_hero", Vec2(590, 330), panel);
    GuideLayer* mask = GuideLayer::create("click_sample", true);
    ASSERT_NE(mask, nullptr);
    scene->addChild(mask);
    EXPECT_EQ(TapCheck::aim(outside, kFrame).refusal, "the touch at (150, 130) is taken by Scene/GuideLayer");
    EXPECT_EQ(TapCheck::aim(inside, kFrame).refusal, "");
}

TEST_F(DumpChecksTest, APointOffTheFrameCannotBeTouched) {
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(0, 0), kFrame), "");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(1280, 720), kFrame), "");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(730, -150), kFrame), "(730, -150) lies outside the 1280x720 frame");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(40, 1300), kFrame), "(40, 1300) lies outside the 1280x720 frame");
}

// A 960 x 640 phone shows a 1080 x 720 part of the 1280 x 720 design area, from x 100: its
// margins cannot be touched.
TEST_F(DumpChecksTest, TheFrameIsTheVisiblePartOfTheDesignArea) {
    View* view = Director::getInstance()->getView();
    view->setFrameSize(960, 640);
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::NO_BORDER);
    const Rect frame = ScreenBox::visibleFrame();
    EXPECT_EQ(frame, Rect(100, 0, 1080, 720));
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(50, 360), frame), "(50, 360) lies outside the 1080x720 frame from (100, 0)");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(150, 360), frame), "");
    EXPECT_EQ(DumpChecks::findings(scene, frame), std::vector<std::string>{});
    button("Btn_side", Vec2(0, 300), panel);
    EXPECT_EQ(DumpChecks::findings(scene, frame),
              std::vector<std::string>{"check off-frame-touch: Scene/Pnl_main/Btn_side takes touches at (0, 300) "
                                       "100x60, wholly outside the 1080x720 frame from (100, 0)"});
}

}  // namespace
