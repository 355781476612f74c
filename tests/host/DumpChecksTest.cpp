#include "DumpChecks.h"

#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/WindowScroller.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

const Size kFrame(1280, 720);

// A screen that moves its one page through the window itself, as a ladder of floors does.
class PageScroller : public Layer, public WindowScroller {
public:
    // The page is a window-sized panel at `corner`.
    static PageScroller* create(const Vec2& corner) {
        ui::Layout* page = ui::Layout::create();
        page->setName("Pnl_page");
        page->setContentSize(kFrame);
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
        panel->setContentSize(kFrame);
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
    static ui::Text* text(const char* name, const std::string& shown, Node* parent) {
        ui::Text* made = ui::Text::create(shown, "", 20);
        made->setName(name);
        made->setPosition(Vec2(300, 300));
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
         [](Node* in) {
             ui::ScrollView* list = ui::ScrollView::create();
             list->setName("List");
             list->setContentSize(Size(400, 300));
             in->addChild(list);
             button("item_9", Vec2(0, -900), list);
         },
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->removeAllChildren();
        c.build(panel);
        EXPECT_EQ(DumpChecks::findings(scene, kFrame), c.findings);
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
        {"a button below the frame", [](Node* in) { return button("btn_yingxiong", Vec2(685, -195), in); },
         "its centre (735, -165) lies outside the 1280x720 frame"},
        {"a button under a mask that takes every touch",
         [](Node* in) {
             ui::Button* buy = button("Btn_Buy", Vec2(590, 330), in);
             ui::Layout* mask = holder("Pnl_mask", in);
             mask->setContentSize(kFrame);
             mask->setTouchEnabled(true);
             return buy;
         },
         "the touch at its centre (640, 360) is taken by Scene/Pnl_main/Pnl_mask"},
        {"a button cut off by its dialog, under the pop-up's mask",
         [](Node* in) {
             ui::Layout* pop = holder("Pnl_pop", in);
             pop->setContentSize(kFrame);
             pop->setTouchEnabled(true);
             ui::Layout* dialog = holder("Img_di1", pop);
             dialog->setClippingEnabled(true);
             return button("Btn_Buy", Vec2(500, 100), dialog);
         },
         "the touch at its centre (550, 130) is taken by Scene/Pnl_main/Pnl_pop"},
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
         "the touch at its centre (550, 130) reaches nothing"},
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
             layer->setContentSize(kFrame);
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
        EXPECT_EQ(DumpChecks::tapRefusal(tapped, kFrame), c.refusal);
    }
}

TEST_F(DumpChecksTest, APointOffTheFrameCannotBeTouched) {
    EXPECT_EQ(DumpChecks::pointRefusal(Vec2(0, 0), kFrame), "");
    EXPECT_EQ(DumpChecks::pointRefusal(Vec2(1280, 720), kFrame), "");
    EXPECT_EQ(DumpChecks::pointRefusal(Vec2(730, -150), kFrame), "(730, -150) lies outside the 1280x720 frame");
    EXPECT_EQ(DumpChecks::pointRefusal(Vec2(40, 1300), kFrame), "(40, 1300) lies outside the 1280x720 frame");
}

}  // namespace
