/*
 * Builds small scenes node by node and compares the exact list of texts DumpChecks::findings
 * returns, so wording, node paths, rounding and order are all pinned. The larger tests run tables:
 * a builder fills the fixture's panel, the scene is checked against a visible frame, and the panel
 * is emptied for the next case. Many cases stand in pairs on either side of a limit, one with the
 * finding and one where silence is right. Expected texts hold measured places and percentages, so
 * a size changed in a builder also changes the text beside it.
 */
#include "DumpChecks.h"

#include "CheckedScreen.h"
#include "Communication/SocketCommunicator.h"
#include "LoggedFaults.h"
#include "TapCheck.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/WindowScroller.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "devkit/ScreenBox.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ext/EditBox.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A screen that moves its one page through the window itself, as a ladder of floors does.
class PageScroller : public Layer, public WindowScroller {
public:
    // The page is a window-sized panel at `corner`.
    static PageScroller* create(const Vec2& corner) {
        // The corner is the page's scroll position: (0, 0) shows it whole, while (0, -720) puts it
        // one window height below the frame, where a node at (100, 100) on the page stands at
        // (100, -620).
        ui::Layout* page = ui::Layout::create();
        page->setName("Pnl_page");
        page->setContentSize(kScreen);
        page->setPosition(corner);
        // After autorelease the pool holds the screen, so a case has to add it to the panel before
        // the pool drains. The page is stored in the constructor but kept alive by being added as
        // a child; page_ itself owns nothing.
        auto* made = new PageScroller(page);
        made->init();
        made->autorelease();
        made->addChild(page);
        return made;
    }
    Node* page() const { return page_; }
    // True for the page node itself, not for what stands on it, so a button on the page is excused
    // through its ancestor. Another child of the screen gets false and is judged like any node.
    bool scrollsThroughWindow(const Node* child) const override { return child == page_; }

private:
    explicit PageScroller(Node* page) : page_(page) {}
    Node* page_;
};

class DumpChecksTest : public CheckedScreen {
protected:
    // The base constructor has already made `folder`, so its root can be used here. The low byte
    // of the pixel is the alpha: 0x60 is 96 of 255, about 38 %, which the cases below expect to
    // count as see-through.
    DumpChecksTest() {
        // A shade: white at an alpha of 96 all over.
        support::writePng(folder.packageRoot() + kShade, 30, 16, [](int, int) { return 0xffffff60u; });
    }

    // Relative to the package root, so the same text serves to write the file and to load it by
    // its game path.
    static constexpr const char* kShade = "Image/Icon/shade.png";

    // A 120 x 50 tab taking touches at `corner`, showing `picture` (none when empty).
    static ui::CheckBox* tab(const char* name, const std::string& picture, const Vec2& corner, Node* parent) {
        ui::CheckBox* made = ui::CheckBox::create();
        if (!picture.empty()) made->loadTextureBackGround(picture);
        made->setName(name);
        // The cases depend on the box being 120 x 50 however large its picture is, and some then
        // shrink it to test the smallest size a finger finds.
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(Size(120, 50));
        made->setAnchorPoint(Vec2(0, 0));
        made->setPosition(corner);
        made->setTouchEnabled(true);
        parent->addChild(made);
        return made;
    }

    // A buy dialog: a 600 x 400 window's picture holding a price and a confirm button.
    static ui::ImageView* buyDialog(Node* in) {
        // The price and the button are placed in the window's own space: with the window at (340,
        // 160), the button at (250, 40) stands at (590, 200) on the panel. A case that moves the
        // window moves both with it.
        ui::ImageView* window = picture(Size(600, 400), in);
        window->setName("Img_di");
        window->setPosition(Vec2(340, 160));
        text("Lab_price", "120", window, Vec2(300, 250));
        button("btn_queren", Vec2(250, 40), window);
        return window;
    }
};

// Texts here measure 10 x 20 points a character and are centred on their position, so "Floor 12"
// at (1270, 300) spans x 1230 to 1310 and y 290 to 310. The numbers in the expected findings
// follow from that.
TEST_F(DumpChecksTest, EachFindingNamesItsCheckTheNodeAndItsPath) {
    struct Case {
        const char* what;
        std::function<void(Node*)> build;
        std::vector<std::string> findings;
    };
    // The whole list is compared, so a case with an empty list also fails when an unrelated check
    // speaks up. A builder therefore has to place its nodes so that they trip no check but the one
    // it is about.
    const Case cases[] = {
        {"an outline made before the text changed",
         [](Node* in) {
             // The outline keeps the text it was made with, and setString afterwards changes the
             // label alone. The finding gives both texts, so the order of these two calls is the
             // whole point of the case.
             ui::Text* name = text("Label_name", "Rival 1", in);
             setTextAddStroke(name, Color3B(0, 0, 0), 2);
             name->setString("Rival 6");
         },
         {"check stale-outline: Scene/Pnl_main/Label_name holds \"Rival 6\", its outline \"Rival 1\""}},
        {"an outline of two lines made before the text changed",
         [](Node* in) {
             // The line break in the outline's text must come out as a backslash and an n, which
             // keeps the finding on a single line.
             ui::Text* name = text("Label_name", "Rival\n1", in);
             setTextAddStroke(name, Color3B(0, 0, 0), 2);
             name->setString("Rival 6");
         },
         {"check stale-outline: Scene/Pnl_main/Label_name holds \"Rival 6\", its outline \"Rival\\n1\""}},
        {"an outline made after the text",
         [](Node* in) {
             // The same calls as in the first case with the last two swapped: the outline is made
             // from the final text, so both agree.
             ui::Text* name = text("Label_name", "Rival 1", in);
             name->setString("Rival 6");
             setTextAddStroke(name, Color3B(0, 0, 0), 2);
         },
         {}},
        {"a stale outline under a hidden panel",
         [](Node* in) {
             // The label is as stale as in the first case, but its parent is hidden. Visibility
             // has to be taken from the ancestors, since the label itself is still set visible.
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
        {"a button cut by the frame's top right corner",
         [](Node* in) { button("btn_half", Vec2(1240, 700), in); },
         {"check off-frame-touch: Scene/Pnl_main/btn_half takes touches at (1240, 700) 100x60, reaching 60 past the "
          "right and 40 past the top of the 1280x720 frame"}},
        {"a button below the frame but for the rounding of its place",
         [](Node* in) { button("btn_low", Vec2(885, -59.8f), in); },
         {"check off-frame-touch: Scene/Pnl_main/btn_low takes touches at (885, -59.8) 100x60, wholly outside "
          "the 1280x720 frame"}},
        {"a button past the frame's left edge by the rounding of a placed box",
         [](Node* in) { button("btn_edge", Vec2(-0.4f, 0), in); },
         {}},
        {"a list cut by the frame's right edge",
         [](Node* in) { list(in)->setPosition(Vec2(1000, 100)); },
         {"check off-frame-touch: Scene/Pnl_main/List takes touches at (1000, 100) 400x300, reaching 120 past the "
          "right of the 1280x720 frame"}},
        {"a touch catcher that draws nothing, partly past the frame",
         [](Node* in) {
             // The same box as the list in the case before, x 1000 to 1400, and it takes touches
             // too. A plain panel that draws nothing shows a player no cut edge, so it is excused
             // where the list is not.
             ui::Layout* catcher = holder("Pnl_touch", in);
             catcher->setPosition(Vec2(1000, 100));
             catcher->setTouchEnabled(true);
         },
         {}},
        {"a shade taking the touches over more than the frame",
         [](Node* in) {
             // It draws a colour and spans x -100 to 1380, past both sides of the frame. What
             // covers the frame whole is meant to overshoot it, so reaching 100 past each side is
             // no finding.
             ui::Layout* shade = holder("Pnl_shade", in);
             shade->setContentSize(Size(1480, 720));
             shade->setPosition(Vec2(-100, 0));
             shade->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
             shade->setTouchEnabled(true);
         },
         {}},
        // Judged where it comes to rest.
        {"a button in a card still sliding in from the right",
         [](Node* in) {
             // The button starts at x 1300, wholly outside, but the card's move of -600 brings it
             // to 700. The movement sits on the parent, so the check has to add up the running
             // moves of the ancestors.
             ui::Layout* card = holder("Pnl_card", in);
             button("btn_card", Vec2(1300, 300), card);
             card->runAction(MoveBy::create(0.5f, Vec2(-600, 0)));
         },
         {}},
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
        {"a button scrolled out of a scroll view", [](Node* in) { button("item_9", Vec2(0, -900), list(in)); }, {}},
        {"a button cut off by a clipping panel",
         [](Node* in) {
             // The item lies at y 900 in a panel 300 high that clips, so it is cut away like a row
             // scrolled out of a list. The case with a panel that does not clip has the same
             // button and gives the finding.
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             button("item_9", Vec2(0, 900), clip);
         },
         {}},
        {"a button on a page its screen scrolls out of the window",
         [](Node* in) {
             // The page stands 720 below the window and takes the button to y -620. The screen
             // answers for the page that it scrolls there, so a player can bring the button into
             // view.
             PageScroller* screen = PageScroller::create(Vec2(0, -720));
             button("target", Vec2(100, 100), screen->page());
             in->addChild(screen);
         },
         {}},
        {"a button beside the page its screen scrolls",
         [](Node* in) {
             // The button stands at the same (100, -620) in the window as in the case before, but
             // in a holder beside the page. The screen does not scroll that holder, so nothing
             // brings the button in.
             PageScroller* screen = PageScroller::create(Vec2(0, 0));
             button("target", Vec2(100, -620), holder("Pnl", screen));
             in->addChild(screen);
         },
         {"check off-frame-touch: Scene/Pnl_main/PageScroller/Pnl/target takes touches at (100, -620) 100x60, "
          "wholly outside the 1280x720 frame"}},
        {"a text on a page its screen scrolls out of the window",
         [](Node* in) {
             // The text is below the window and also 30 past its right edge. On a page scrolled
             // out of the window neither counts.
             PageScroller* screen = PageScroller::create(Vec2(0, -720));
             text("Lab_floor", "Floor 12", screen->page(), Vec2(1270, 300));
             in->addChild(screen);
         },
         {}},
        {"a text overflowing the page its screen shows",
         [](Node* in) {
             // The same text with the page at rest in the window: now it is on show, and x 1230 to
             // 1310 passes the frame's edge at 1280. Being on a scrolled page excuses nothing that
             // the window shows.
             PageScroller* screen = PageScroller::create(Vec2(0, 0));
             text("Lab_floor", "Floor 12", screen->page(), Vec2(1270, 300));
             in->addChild(screen);
         },
         {"check off-frame-text: Scene/Pnl_main/PageScroller/Pnl_page/Lab_floor \"Floor 12\" at (1230, 290) 80x20 "
          "reaches outside the 1280x720 frame"}},
        {"a button in a panel that does not clip",
         [](Node* in) { button("item_9", Vec2(0, 900), holder("Pnl", in)); },
         {"check off-frame-touch: Scene/Pnl_main/Pnl/item_9 takes touches at (0, 900) 100x60, wholly outside the "
          "1280x720 frame"}},
        {"a picture no search path holds",
         [](Node* in) { in->addChild(ui::ImageView::create("Image/Icon/Small/501.png")); },
         {"check missing-picture: Scene/Pnl_main/ui::ImageView shows Image/Icon/Small/501.png, which no search "
          "path holds"}},
        {"a picture on the search path",
         [](Node* in) {
             ui::ImageView* shown = ui::ImageView::create("Image/Icon/hero.png");
             // An image is centred on its position, so at the default (0, 0) half of the 30 x 16
             // picture would hang off the frame and the case would trip the cut-picture check.
             shown->setPosition(Vec2(100, 100));
             in->addChild(shown);
         },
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
        {"a picture cut by the frame's right edge, and an icon centred on its left edge",
         [](Node* in) {
             // The bar spans x 1200 to 1300 and loses 20 at 1280. The icon is centred on (0, 520),
             // so its 80 points run from -40 to 40 and half is lost. Each gets its own finding, in
             // drawing order.
             picture(Size(100, 60), in)->setPosition(Vec2(1200, 300));
             ui::ImageView* icon = picture(Size(80, 80), in);
             icon->setAnchorPoint(Vec2(0.5f, 0.5f));
             icon->setPosition(Vec2(0, 520));
         },
         {"check cut-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at (1200, 300) 100x60, reaching 20 "
          "past the right of the 1280x720 frame",
          "check cut-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at (-40, 480) 80x80, reaching 40 "
          "past the left of the 1280x720 frame"}},
        {"a background over the whole frame, and a beam hung from the frame's top, skewed",
         [](Node* in) {
             // The picture spans x -100 to 1380 and y -40 to 760, so it overshoots the frame on
             // all four sides and leaves nothing bare.
             picture(Size(1480, 800), in)->setPosition(Vec2(-100, -40));
             ui::ImageView* beam = picture(Size(64, 128), in);
             // Hung by its top middle, the beam ends exactly at the frame's top, y 720, before it
             // is skewed. The skew must not turn a picture placed flush with the edge into a cut
             // one.
             beam->setAnchorPoint(Vec2(0.5f, 1));
             beam->setPosition(Vec2(640, 720));
             beam->setRotationSkewX(20);
         },
         {}},
        {"a picture cut by a clipping panel's edge, and one still sliding in",
         [](Node* in) {
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             clip->setPosition(Vec2(1000, 0));
             picture(Size(100, 60), clip)->setPosition(Vec2(250, 100));
             // At x 1200 to 1300 this one would lose 20 to the frame's edge, but its move of -600
             // brings it to rest at 600 to 700, well inside.
             ui::ImageView* coming = picture(Size(100, 60), in);
             coming->setPosition(Vec2(1200, 300));
             coming->runAction(MoveBy::create(0.5f, Vec2(-600, 0)));
         },
         {}},
        {"a picture drawn taller than twice the frame",
         [](Node* in) { picture(Size(12, 4800), in)->setPosition(Vec2(627, -2075)); },
         {"check oversized-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at (627, -2075) 12x4800, more "
          "than twice the 1280x720 frame"}},
        {"a picture twice the frame", [](Node* in) { picture(Size(2560, 1440), in); }, {}},
        {"a long picture in a scroll view", [](Node* in) { picture(Size(400, 4800), list(in)); }, {}},
        {"two texts on one point",
         [](Node* in) {
             // Both texts are 40 x 20 boxes on one centre, so the overlap is 100 % of the smaller.
             // The later one is named first, as the one that lies on the other.
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "5400", in, Vec2(315, 150));
         },
         {"check piled-texts: Scene/Pnl_main/Label_xueliang \"5400\" lies on Scene/Pnl_main/Label_gongji \"1200\" "
          "(100 % of the smaller)"}},
        {"two texts overlapping by two fifths",
         [](Node* in) {
             // The first text spans y 140 to 160 and the second 128 to 148. They share 8 of 20
             // points in height and the full width, which makes 40 %.
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "5400", in, Vec2(315, 138));
         },
         {"check piled-texts: Scene/Pnl_main/Label_xueliang \"5400\" lies on Scene/Pnl_main/Label_gongji \"1200\" "
          "(40 % of the smaller)"}},
        {"two texts that touch a little",
         [](Node* in) {
             // Three points further down the second spans y 125 to 145, sharing 5 of 20. A quarter
             // is still taken as texts standing close, so the limit lies above 25 % and no higher
             // than 40 %.
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "5400", in, Vec2(315, 135));
         },
         {}},
        {"a text and an empty one on one point",
         [](Node* in) {
             // A text with no characters draws nothing, so there is nothing for a player to read
             // through.
             text("Label_gongji", "1200", in, Vec2(315, 150));
             text("Label_xueliang", "", in, Vec2(315, 150));
         },
         {}},
        {"a text in a text",
         [](Node* in) { text("Label_count", "x3", text("Label_name", "Potion", in), Vec2(0, 0)); },
         {}},
        {"a text on a window over another",
         [](Node* in) {
             // Both texts have one centre, yet no piled-texts finding comes: the window's
             // background lies between them and hides the lower text. The hidden text is reported
             // as covered, once, against the window and not against the text on it.
             text("Label_rank_2", "9", in, Vec2(315, 150));
             ui::Layout* window = holder("Pnl_window", in);
             window->setBackGroundImage("Image/Icon/hero.png");
             text("Label_silver", "20", window, Vec2(315, 150));
         },
         {"check covered: Scene/Pnl_main/Label_rank_2 \"9\" lies under Scene/Pnl_main/Pnl_window "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a window still sliding over a text it leaves clear at rest",
         [](Node* in) {
             // The window spans y 0 to 300 now and hides the text at y 140 to 160, but its move of
             // 600 takes it to y 600 to 900. What it hides on the way does not count.
             text("Label_rank_2", "9", in, Vec2(315, 150));
             ui::Layout* window = holder("Pnl_window", in);
             window->setBackGroundImage("Image/Icon/hero.png");
             window->runAction(MoveBy::create(0.5f, Vec2(0, 600)));
         },
         {}},
        {"a number below the one line of a tall text area",
         [](Node* in) {
             // The text area is 210 x 170 around (300, 300), so it spans y 215 to 385 and contains
             // the number at y 240 to 260. Its one line of words is 20 high and lies elsewhere, so
             // the overlap has to be measured from drawn lines, not from the node's box.
             ui::Text* tip = text("Lab_tip", "Attack up", in, Vec2(300, 300));
             tip->ignoreContentAdaptWithSize(false);
             tip->setContentSize(Size(210, 170));
             text("Lab_turns", "12", in, Vec2(300, 250));
         },
         {}},
        {"a number rising over another",
         [](Node* in) {
             // Two damage numbers start on one point, but the second comes to rest 60 higher, at y
             // 200 to 220, clear of the first at 140 to 160.
             text("Lab_damage", "120", in, Vec2(315, 150));
             text("Lab_damage", "95", in, Vec2(315, 150))->runAction(MoveBy::create(0.5f, Vec2(0, 60)));
         },
         {}},
        {"texts piled where a clipping panel cuts them away",
         [](Node* in) {
             // The panel is 400 x 300 and clips, so both texts at y 600 are cut away whole. Piled
             // texts are judged by what is left of them after clipping.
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
        {"a text past the frame's left edge by the rounding of a placed box",
         [](Node* in) { text("Lab_adv", "Advance", in, Vec2(34.6f, 10.4f)); },
         {}},
        {"a text still sliding in from above the frame",
         [](Node* in) {
             // The text starts at y 740 to 760, above the frame, and its move of -60 leaves it at
             // 680 to 700, inside.
             text("Lab_level", "Lv 40", in, Vec2(300, 750))->runAction(MoveBy::create(0.5f, Vec2(0, -60)));
         },
         {}},
        {"a text scrolled out of its list", [](Node* in) { text("Lab_adv", "Advance", list(in), Vec2(0, -400)); }, {}},
        {"a text a clipping panel cuts off at the frame",
         [](Node* in) {
             // The text spans x -25 to 45 and y -5 to 15, so it would pass the frame's left and
             // bottom edges. The clipping panel cuts it at those same edges, and a text its own
             // panel cuts is not reported.
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             text("Lab_adv", "Advance", clip, Vec2(10, 5));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is reused, so it has to be emptied before each build: a node left over would
        // bring its finding into the next case.
        panel->removeAllChildren();
        c.build(panel);
        EXPECT_EQ(DumpChecks::findings(scene, kFrame), c.findings);
    }
}

// What a player does not see that the screen means them to: a text or a button under a
// picture drawn after it, a button or a picture that shows nothing, a text reading its name.
TEST_F(DumpChecksTest, WhatAPlayerCannotSeeIsAFinding) {
    struct Case {
        const char* what;
        std::function<void(Node*)> build;
        std::vector<std::string> findings;
    };
    // The cover spans 200 to 600 both ways. It contains the default text at (300, 300) and the
    // buttons at (250, 250) whole, so wherever it is drawn last the share is 100 %.
    const auto cover = [](Node* in) { picture(Size(400, 400), in)->setPosition(Vec2(200, 200)); };
    const Case cases[] = {
        {"a value under a picture drawn after it",
         [&](Node* in) {
             // Drawing order decides here: siblings draw in the order they are added. The next
             // case adds the same two nodes the other way round and expects nothing.
             text("Lab_power", "2400", in);
             cover(in);
         },
         {"check covered: Scene/Pnl_main/Lab_power \"2400\" lies under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(100 % of it)"}},
        {"a value on a picture drawn before it",
         [&](Node* in) {
             cover(in);
             text("Lab_power", "2400", in);
         },
         {}},
        // Half covered is covered.
        {"a value half under a picture, to the float error of another frame's scale",
         [](Node* in) {
             text("Lab_level", "10", in);
             // The text spans x 290 to 310, and the picture begins a hair right of 300, so
             // slightly less than half is covered. The limit needs a small allowance, or a scene
             // scaled to another frame would lose the finding through rounding. The text still
             // says 50 %.
             picture(Size(400, 400), in)->setPosition(Vec2(300 + 3e-5f, 100));
         },
         {"check covered: Scene/Pnl_main/Lab_level \"10\" lies under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(50 % of it)"}},
        {"a value less than half under a picture",
         [](Node* in) {
             text("Lab_level", "10", in);
             // Beginning at 301, the picture covers 9 of the text's 20 points, 45 %. That is a
             // real miss of the half and not a rounding error, so nothing is reported.
             picture(Size(400, 400), in)->setPosition(Vec2(301, 100));
         },
         {}},
        // Any opaque thing hides: a panel of one colour as a picture.
        {"a value on a background under a panel of one solid colour drawn after it",
         [](Node* in) {
             picture(kScreen, in)->setName("Img_bg");
             text("Lab_power", "2400", in);
             // The panel spans x 200 to 600 and y 200 to 500, over the text at (300, 300). A
             // colour has no picture path to show, so the finding describes it in words within the
             // brackets.
             ui::Layout* plate = holder("Pnl_plate", in);
             plate->setPosition(Vec2(200, 200));
             plate->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
         },
         {"check covered: Scene/Pnl_main/Lab_power \"2400\" lies under Scene/Pnl_main/Pnl_plate [a solid colour] "
          "(100 % of it)"}},
        {"a value on a background under a panel of a see-through colour",
         [](Node* in) {
             picture(kScreen, in)->setName("Img_bg");
             text("Lab_power", "2400", in);
             ui::Layout* plate = holder("Pnl_plate", in);
             plate->setPosition(Vec2(200, 200));
             plate->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
             // One step below the full 255 already makes the panel see-through for the check: a
             // colour panel hides when it is fully opaque and not otherwise.
             plate->setBackGroundColorOpacity(254);
         },
         {}},
        // A picture hides a picture drawn before it as it hides a text.
        {"a title under its plaque drawn after it",
         [](Node* in) {
             // The title spans x 600 to 900 and y 570 to 630, the plaque x 550 to 950 and y 565 to
             // 635, so it is hidden whole. The plaque is 50 wider at each side, too much to pass
             // for a thin frame round the title.
             picture(Size(300, 60), in)->setPosition(Vec2(600, 570));
             ui::ImageView* plaque = picture(Size(400, 70), in);
             plaque->setName("Img_Title");
             plaque->setPosition(Vec2(550, 565));
         },
         {"check covered: Scene/Pnl_main/Img_bar [Image/Icon/hero.png] lies under Scene/Pnl_main/Img_Title "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a title on its plaque, a picture laid within its background, and an icon under its frame of one box",
         [](Node* in) {
             // The title now lies within the plaque under it. It covers 18000 of 28000 points,
             // about 64 %, but a picture wholly within the one below is a thing laid on its ground
             // and hides nothing that matters.
             picture(Size(400, 70), in)->setPosition(Vec2(550, 565));
             picture(Size(300, 60), in)->setPosition(Vec2(600, 570));
             picture(Size(400, 300), in)->setPosition(Vec2(100, 100));
             picture(Size(300, 200), in)->setPosition(Vec2(150, 150));
             // The later picture is 5 points larger on each side, which reads as a frame round an
             // icon. It covers the icon's whole box and still counts as belonging to it, unlike
             // the plaque above.
             picture(Size(90, 90), in)->setPosition(Vec2(800, 100));
             picture(Size(100, 100), in)->setPosition(Vec2(795, 95));
         },
         {}},
        {"a dot under a picture, and a background under a window",
         [](Node* in) {
             // A picture of 11 x 11 is too small to be missed, though the next one hides it whole.
             picture(Size(11, 11), in)->setPosition(Vec2(600, 570));
             picture(Size(100, 100), in)->setPosition(Vec2(580, 550));
             // The first picture is 640 x 360, a quarter of the frame, and the window over it
             // hides 540 x 260 of that, about 61 %. At such a size it is taken as ground for a
             // window to lie on.
             picture(Size(640, 360), in);
             picture(Size(600, 400), in)->setPosition(Vec2(100, 100));
         },
         {}},
        // A picture in a list is dragged from under what does not scroll with it.
        {"a picture in a list under a picture of the list",
         [](Node* in) {
             // Both pictures scroll together, so no drag ever uncovers the lower one. It spans y
             // 50 to 150 and the cloud 70 to 130, which makes 60 %. The unnamed node in the path
             // is the list's inner container.
             ui::ScrollView* map = list(in);
             picture(Size(100, 100), map)->setPosition(Vec2(50, 50));
             ui::ImageView* cloud = picture(Size(200, 60), map);
             cloud->setName("Img_cloud");
             cloud->setPosition(Vec2(0, 70));
         },
         {"check covered: Scene/Pnl_main/List/ui::Layout/Img_bar [Image/Icon/hero.png] lies under "
          "Scene/Pnl_main/List/ui::Layout/Img_cloud [Image/Icon/hero.png] (60 % of it)"}},
        {"a picture and a value in a list under a fixed bar outside it",
         [](Node* in) {
             // The bar has the cloud's box but stands outside the list, so the picture can be
             // dragged out from under it and is not reported. The value at (100, 100) is: texts
             // get no such allowance.
             ui::ScrollView* map = list(in);
             picture(Size(100, 100), map)->setPosition(Vec2(50, 50));
             text("Lab_level", "10", map, Vec2(100, 100));
             ui::ImageView* bar = picture(Size(200, 60), in);
             bar->setName("Img_hud");
             bar->setPosition(Vec2(0, 70));
         },
         {"check covered: Scene/Pnl_main/List/ui::Layout/Lab_level \"10\" lies under Scene/Pnl_main/Img_hud "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a button under a picture drawn after it",
         [&](Node* in) {
             button("Btn_fight", Vec2(250, 250), in);
             cover(in);
         },
         {"check covered: Scene/Pnl_main/Btn_fight takes touches under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(100 % of it)"}},
        {"a touch area in a button under the icon and frame the button holds",
         [](Node* in) {
             // The touch area, the icon and the larger frame are all held by one button. What a
             // button holds is its own face, so the frame covering the touch area whole is no
             // finding.
             ui::Button* skill = button("Btn_skill", Vec2(250, 250), in);
             picture(Size(100, 60), skill)->setTouchEnabled(true);
             picture(Size(50, 50), skill)->setPosition(Vec2(25, 5));
             picture(Size(150, 100), skill)->setPosition(Vec2(-25, -20));
         },
         {}},
        // A touch target's face lies within it: one only standing at its place hides it.
        {"a button under a picture one and a half times its size laid at its place in its panel",
         [](Node* in) {
             ui::ImageView* window = buyDialog(in);
             // The picture shares the button's lower left corner but runs 50 past its right side
             // and 30 past its top. It does not lie within the button, so it counts as something
             // laid on it.
             picture(Size(150, 90), window)->setPosition(Vec2(250, 40));
         },
         {"check covered: Scene/Pnl_main/Img_di/btn_queren takes touches under Scene/Pnl_main/Img_di/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a button under a picture of its box laid at its place in its panel",
         [](Node* in) {
             ui::ImageView* window = buyDialog(in);
             // With the button's own 100 x 60 at the same place the picture lies within the button
             // and is taken for its face. Against the case before, the size alone makes the
             // difference.
             picture(Size(100, 60), window)->setPosition(Vec2(250, 40));
         },
         {}},
        {"a button under a picture within it too small for a finger",
         [](Node* in) {
             // The picture fits the button exactly, but at 19 points across it is too small to be
             // a face. So it counts as a cover, and the button has no picture a finger finds: one
             // picture brings two findings.
             button("Btn_fight", Vec2(250, 250), in)->setContentSize(Size(19, 19));
             picture(Size(19, 19), in)->setPosition(Vec2(250, 250));
         },
         {"check covered: Scene/Pnl_main/Btn_fight takes touches under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(100 % of it)",
          "check blank-button: Scene/Pnl_main/Btn_fight takes touches at (250, 250) 19x19 and shows no picture a finger "
          "finds (each less than 20 points across), caption or drawn child"}},
        {"a button under a picture within it a finger finds",
         [](Node* in) {
             // One point more and both findings go: a side of 20 is enough, and the picture
             // becomes the button's face.
             button("Btn_fight", Vec2(250, 250), in)->setContentSize(Size(20, 20));
             picture(Size(20, 20), in)->setPosition(Vec2(250, 250));
         },
         {}},
        {"buttons under an icon their screen sets within them, and one under a figure wider than it at its place",
         [](Node* in) {
             ui::Button* skill = button("Btn_Skill2", Vec2(250, 250), in);
             ui::ImageView* icon = picture(Size(60, 60), in);
             // The icon spans x 270 to 330 and y 250 to 310, inside the button, and covers 60 % of
             // it. Its raised order draws it after the later siblings, and being within the button
             // it is still that button's face.
             icon->setPosition(skill->getPosition() + Vec2(20, 0));
             icon->setLocalZOrder(1);
             ui::Button* card = button("Btn_card", Vec2(600, 250), in);
             // The figure is 120 wide on a button 100 wide, so it does not lie within it. It
             // covers 100 x 50 of 100 x 60, which rounds to 83 %.
             ui::ImageView* boss = picture(Size(120, 50), in);
             boss->setPosition(card->getPosition());
         },
         {"check covered: Scene/Pnl_main/Btn_card takes touches under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(83 % of it)"}},
        {"a dialog under a picture of its own box",
         [](Node* in) {
             const Vec2 corner = buyDialog(in)->getPosition();
             // The picture repeats the dialog's box exactly. The dialog's own picture is not
             // reported, since the two lie as a frame on its ground, but its price and its button
             // are: a player can no longer read or find them.
             picture(Size(600, 400), in)->setPosition(corner);
         },
         {"check covered: Scene/Pnl_main/Img_di/Lab_price \"120\" lies under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)",
          "check covered: Scene/Pnl_main/Img_di/btn_queren takes touches under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a count under the frame laid on its icon",
         [](Node* in) {
             // The icon and the frame share one 100 x 100 box, and the count belongs to the icon.
             // A frame at an icon's size is excused for the count too, where the dialog-sized
             // picture of the case before was not.
             ui::ImageView* icon = picture(Size(100, 100), in);
             icon->setPosition(Vec2(250, 250));
             text("Lab_count", "5", icon, Vec2(80, 20));
             picture(Size(100, 100), in)->setPosition(Vec2(250, 250));
         },
         {}},
        {"a card at a list's edge under its frame, both taking touches",
         [](Node* in) {
             ui::ScrollView* cards = list(in);
             // The frame is 10 larger on each side: 280 x 420 at (-240, -10) round 260 x 400 at
             // (-230, 0). The list cuts both at x 0, leaving strips 40 and 30 wide. Only the full
             // boxes show that one frames the other, so they have to be compared before clipping.
             for (const auto& [size, corner] : {std::pair(Size(260, 400), Vec2(-230, 0)),
                                                std::pair(Size(280, 420), Vec2(-240, -10))}) {
                 ui::ImageView* made = picture(size, cards);
                 made->setPosition(corner);
                 made->setTouchEnabled(true);
             }
         },
         {}},
        {"a value under a see-through picture",
         [&](Node* in) {
             text("Lab_power", "2400", in);
             picture(Size(400, 400), in)->setOpacity(128);
         },
         {}},
        // What a player sees through hides nothing and is missed by no one when hidden.
        {"a value and a picture under a picture whose pixels are mostly see-through",
         [](Node* in) {
             text("Lab_level", "No. 36", in, Vec2(300, 300));
             picture(Size(100, 100), in)->setPosition(Vec2(400, 400));
             ui::ImageView* shade = picture(Size(400, 400), in);
             // The picture covers the text and the other picture whole at full node opacity. It
             // hides neither because its own pixels are see-through, so the check has to look into
             // the file as well as at the node.
             shade->loadTexture(kShade);
             shade->setPosition(Vec2(200, 200));
         },
         {}},
        {"a value under a picture that adds its light to what lies beneath",
         [](Node* in) {
             text("Lab_level", "No. 36", in, Vec2(300, 300));
             ui::ImageView* light = picture(Size(400, 400), in);
             light->setPosition(Vec2(200, 200));
             // Added light brightens what lies beneath and never blots it out, so an additive
             // picture is no cover even when its file is opaque.
             light->getVirtualRenderer()->setBlendFunc(BlendFunc::ADDITIVE);
         },
         {}},
        {"a shadow under a picture, and a picture under one",
         [](Node* in) {
             // The see-through shadow lies wholly under the next picture, yet nobody misses it:
             // what is see-through need not be seen either.
             ui::ImageView* shadow = picture(Size(100, 40), in);
             shadow->loadTexture(kShade);
             shadow->setPosition(Vec2(300, 300));
             picture(Size(100, 100), in)->setPosition(Vec2(300, 280));
             // This pair keeps the case honest with two opaque pictures. The lower spans y 300 to
             // 400 and the upper 250 to 350, so exactly half is hidden and the finding is
             // expected.
             picture(Size(100, 100), in)->setPosition(Vec2(600, 300));
             picture(Size(100, 100), in)->setPosition(Vec2(600, 250));
         },
         {"check covered: Scene/Pnl_main/Img_bar [Image/Icon/hero.png] lies under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (50 % of it)"}},
        // A frame laid on a dimmed icon is a frame as on a bright one.
        {"a count on a dimmed icon under the button framing it, and one on an icon under a picture far bigger",
         [](Node* in) {
             // An opacity of 200 dims the icon without making it a shadow. The button drawn over
             // it is 5 larger on each side, so it frames the icon, and the count on the icon is
             // excused with it.
             ui::ImageView* icon = picture(Size(90, 90), in);
             icon->setPosition(Vec2(800, 100));
             icon->setOpacity(200);
             text("Lab_count", "5", icon, Vec2(70, 20));
             button("Btn_cell", Vec2(795, 95), in)->setContentSize(Size(100, 100));
             // The same dimmed icon under a picture that stands out 30 on each side: 150 x 150
             // round 90 x 90 is no frame. The icon and its count are each reported, so a dimmed
             // picture is still one a player misses.
             ui::ImageView* locked = picture(Size(90, 90), in);
             locked->setPosition(Vec2(300, 100));
             locked->setOpacity(200);
             text("Lab_lock", "6", locked, Vec2(70, 20));
             picture(Size(150, 150), in)->setPosition(Vec2(270, 70));
         },
         {"check covered: Scene/Pnl_main/Img_bar [Image/Icon/hero.png] lies under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)",
          "check covered: Scene/Pnl_main/Img_bar/Lab_lock \"6\" lies under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a screen covered beneath a pop-up",
         [&](Node* in) {
             text("Lab_power", "2400", in);
             cover(in);
             // The colour layer fills the frame over the hidden text. What lies below such a layer
             // is not in play while the pop-up is open, so the text under its picture is not
             // judged.
             in->addChild(LayerColor::create(Color4B(0, 0, 0, 150)));
         },
         {}},
        {"a screen beneath a window's dimmed panel",
         [&](Node* in) {
             text("Lab_power", "2400", in);
             cover(in);
             // The same screen below a panel instead of a colour layer: a see-through colour over
             // the whole frame has to be known for a window's shade by what it draws, not by its
             // type.
             ui::Layout* dim = ui::Layout::create();
             dim->setContentSize(kScreen);
             dim->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
             dim->setBackGroundColorOpacity(150);
             in->addChild(dim);
         },
         {}},
        {"a screen beneath a window whose picture fills the frame",
         [&](Node* in) {
             text("Lab_power", "2400", in);
             cover(in);
             // The picture that fills the frame stands on a layer of its own, which marks a new
             // window opened over the screen. The next case puts the same picture on the text's
             // own layer and gets the finding.
             Layer* window = Layer::create();
             in->addChild(window);
             picture(kScreen, window);
             text("Lab_rank", "3", window);
         },
         {}},
        {"a value under its own layer's picture that fills the frame",
         [](Node* in) {
             // The text and the picture share a layer, so nothing was opened over anything: the
             // screen hides its own value, and that is what the check is for.
             Layer* screen = Layer::create();
             in->addChild(screen);
             text("Lab_power", "2400", screen);
             picture(kScreen, screen);
         },
         {"check covered: Scene/Pnl_main/Layer/Lab_power \"2400\" lies under Scene/Pnl_main/Layer/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a screen beneath a screen opened over it, which takes its touches",
         [&](Node* in) {
             button("Btn_help", Vec2(250, 250), in);
             // A panel with no layer also stands for an opened screen when it takes the touches
             // over the whole frame and its picture fills it. The button beneath is then out of
             // play.
             ui::Layout* over = holder("Pnl_floor", in);
             over->setContentSize(kScreen);
             over->setTouchEnabled(true);
             picture(kScreen, over);
         },
         {}},
        {"a button under a picture beneath a see-through panel taking every touch, holding an icon",
         [&](Node* in) {
             button("Btn_fight", Vec2(250, 250), in);
             cover(in);
             // The panel takes the touches over the frame but draws just a 40 x 40 icon. A player
             // still sees the screen beneath, so the button hidden there by its picture stays a
             // finding.
             ui::Layout* over = holder("Pnl_over", in);
             over->setContentSize(kScreen);
             over->setTouchEnabled(true);
             picture(Size(40, 40), over);
         },
         {"check covered: Scene/Pnl_main/Btn_fight takes touches under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(100 % of it)"}},
        {"a screen beneath a panel taking every touch, tiled over by its pictures",
         [&](Node* in) {
             button("Btn_help", Vec2(250, 250), in);
             ui::Layout* floor = holder("TowerFloor", in);
             floor->setContentSize(kScreen);
             floor->setTouchEnabled(true);
             // No tile fills the frame alone. Two of 720 in width, from 0 and from 560, reach 1280
             // with 160 in common, and two rows of 360 make 720. The check has to join the
             // pictures' areas to see the panel as an opened screen.
             for (const Vec2& corner : {Vec2(0, 0), Vec2(560, 0), Vec2(0, 360), Vec2(560, 360)}) {
                 picture(Size(720, 360), floor)->setPosition(corner);
             }
         },
         {}},
        {"a button under a picture beneath a tap area over the whole screen",
         [&](Node* in) {
             button("Btn_fight", Vec2(250, 250), in);
             cover(in);
             // The area draws nothing at all, so taking the whole frame's touches does not by
             // itself make it a screen opened over the button.
             ui::Layout* tap = holder("Pnl_tap", in);
             tap->setContentSize(kScreen);
             tap->setTouchEnabled(true);
         },
         {"check covered: Scene/Pnl_main/Btn_fight takes touches under Scene/Pnl_main/Img_bar [Image/Icon/hero.png] "
          "(100 % of it)"}},
        {"a view greyed out and disabled under a dialog",
         [&](Node* in) {
             // Disabled and dimmed to 220, the view reads as set aside while the dialog is open.
             // The dialog spans x 200 to 800 and y 100 to 500, over the text at (300, 300), and
             // that is as intended.
             ui::Layout* view = holder("Img_Player", in);
             text("Lab_UID", "9001", view);
             view->setEnabled(false);
             view->setOpacity(220);
             buyDialog(in)->setPosition(Vec2(200, 100));
         },
         {}},
        {"a view greyed out and disabled under a picture, no dialog",
         [&](Node* in) {
             // The same dimmed, disabled view under a bare picture that holds no text or button.
             // Without a dialog to answer there is no reason for the view to be set aside, so the
             // text is missed.
             ui::Layout* view = holder("Img_Player", in);
             text("Lab_UID", "9001", view);
             view->setEnabled(false);
             view->setOpacity(220);
             cover(in);
         },
         {"check covered: Scene/Pnl_main/Img_Player/Lab_UID \"9001\" lies under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a disabled view at full strength under a picture",
         [&](Node* in) {
             // Here the view is disabled but not dimmed. Being disabled is no excuse for a text
             // hidden by a plain picture.
             ui::Layout* view = holder("Img_Player", in);
             text("Lab_UID", "9001", view);
             view->setEnabled(false);
             cover(in);
         },
         {"check covered: Scene/Pnl_main/Img_Player/Lab_UID \"9001\" lies under Scene/Pnl_main/Img_bar "
          "[Image/Icon/hero.png] (100 % of it)"}},
        {"a button that takes touches and shows nothing",
         [](Node* in) { button("Btn_back", Vec2(10, 10), in)->loadTextureNormal(""); },
         {"check blank-button: Scene/Pnl_main/Btn_back takes touches at (10, 10) 100x60 and shows no picture, caption "
          "or drawn child"}},
        // A touch target is judged at the size it comes to rest at, not in the middle of its
        // pop-in.
        {"a dialog's close button popping in at 0.409 of its size, and one resting there",
         [](Node* in) {
             ui::Button* coming = button("Btn_close", Vec2(700, 500), in);
             coming->setContentSize(Size(40, 40));
             // At 0.409 the 40-point picture is 16.36 across, below the 20 a finger finds. Its
             // running ScaleTo ends at 1, so it is judged at 40 and passes.
             coming->setScale(0.409f);
             coming->runAction(ScaleTo::create(0.3f, 1));
             // The same size and scale with no action running: 16.36 is where it rests, so it is
             // reported, and the measured size shows in the finding.
             ui::Button* resting = button("Btn_shut", Vec2(300, 500), in);
             resting->setContentSize(Size(40, 40));
             resting->setScale(0.409f);
         },
         {"check blank-button: Scene/Pnl_main/Btn_shut takes touches at (300, 500) 16.36x16.36 and shows no picture a finger "
          "finds (each less than 20 points across), caption or drawn child"}},
        {"a button with a caption",
         [](Node* in) {
             ui::Button* ok = button("Btn_ok", Vec2(10, 10), in);
             ok->loadTextureNormal("");
             // A caption alone is enough for a player to find the button, so the missing picture
             // does not matter.
             ok->setTitleText("OK");
         },
         {}},
        {"a button with a text in it",
         [](Node* in) {
             ui::Button* ok = button("Btn_ok", Vec2(10, 10), in);
             ok->loadTextureNormal("");
             // The words are a child node and not the button's own title. Drawn children have to
             // be looked at too before a button is called blank.
             text("Lab_ok", "OK", ok, Vec2(50, 30));
         },
         {}},
        {"a touch area over a picture drawn before it",
         [](Node* in) {
             // The picture has the touch area's very box and is drawn before it, a sibling that
             // serves as its face. A blank button laid over such a picture is a usual way to make
             // it pressable.
             picture(Size(100, 60), in)->setPosition(Vec2(10, 10));
             button("Btn_card", Vec2(10, 10), in)->loadTextureNormal("");
         },
         {}},
        {"a touch area over a whole-screen picture",
         [](Node* in) {
             // A picture of the whole screen also lies beneath the button but says nothing about
             // where to press, so it is not taken as the button's face.
             picture(kScreen, in);
             button("Btn_card", Vec2(10, 10), in)->loadTextureNormal("");
         },
         {"check blank-button: Scene/Pnl_main/Btn_card takes touches at (10, 10) 100x60 and shows no picture, caption "
          "or drawn child"}},
        {"a check box, a slider and a text field that take touches and show nothing",
         [](Node* in) {
             // Four kinds of touch widget, none with anything to show, so the check is not tied to
             // one button type. The findings come in the order the nodes are added.
             tab("CheckBox_All", "", Vec2(10, 10), in);
             ui::Slider* slider = ui::Slider::create();
             slider->setName("Slider_count");
             slider->ignoreContentAdaptWithSize(false);
             slider->setContentSize(Size(300, 20));
             // The slider keeps its centre anchor, unlike the others: 300 x 20 round (400, 300)
             // begins at (250, 290), the place the finding names.
             slider->setPosition(Vec2(400, 300));
             slider->setTouchEnabled(true);
             in->addChild(slider);
             ui::TextField* field = ui::TextField::create("", "", 20);
             field->setName("TextField_name");
             field->ignoreContentAdaptWithSize(false);
             field->setContentSize(Size(300, 40));
             field->setAnchorPoint(Vec2(0, 0));
             field->setPosition(Vec2(300, 500));
             field->setTouchEnabled(true);
             in->addChild(field);
             ext::EditBox* box = ext::EditBox::create(Size(300, 40));
             box->setName("EditBox_name");
             box->setAnchorPoint(Vec2(0, 0));
             box->setPosition(Vec2(300, 400));
             box->setTouchEnabled(true);
             in->addChild(box);
         },
         {"check blank-button: Scene/Pnl_main/CheckBox_All takes touches at (10, 10) 120x50 and shows no picture, "
          "caption or drawn child",
          "check blank-button: Scene/Pnl_main/Slider_count takes touches at (250, 290) 300x20 and shows no picture, "
          "caption or drawn child",
          "check blank-button: Scene/Pnl_main/TextField_name takes touches at (300, 500) 300x40 and shows no "
          "picture, caption or drawn child",
          "check blank-button: Scene/Pnl_main/EditBox_name takes touches at (300, 400) 300x40 and shows no "
          "picture, caption or drawn child"}},
        {"a text field showing its placeholder, and a check box over its picture",
         [](Node* in) {
             // A placeholder is something to see, so it counts like a caption for both kinds of
             // input field, though nothing has been typed.
             ui::TextField* field = ui::TextField::create("Your name", "", 20);
             field->setPosition(Vec2(600, 600));
             field->setTouchEnabled(true);
             in->addChild(field);
             // The picture has the check box's box and is drawn before it, so it serves as the
             // face of a box that shows none of its own.
             picture(Size(120, 50), in)->setPosition(Vec2(10, 10));
             tab("CheckBox_All", "", Vec2(10, 10), in);
             ext::EditBox* box = ext::EditBox::create(Size(300, 40));
             box->setPlaceHolder("Search");
             box->setPosition(Vec2(600, 400));
             box->setTouchEnabled(true);
             in->addChild(box);
         },
         {}},
        {"sibling tabs showing one picture and nothing else",
         [](Node* in) {
             // The first tab is the one the others are compared with, so three alike tabs give two
             // findings, both naming Zonghe. Its being selected does not tell it apart, as it
             // still shows the same picture.
             tab("Zonghe", "Image/Icon/hero.png", Vec2(230, 585), in)->setSelected(true);
             tab("Bangpai", "Image/Icon/hero.png", Vec2(370, 585), in);
             tab("Siliao", "Image/Icon/hero.png", Vec2(510, 585), in);
         },
         {"check alike-tabs: Scene/Pnl_main/Bangpai shows [Image/Icon/hero.png] as its sibling Scene/Pnl_main/Zonghe "
          "does, with no caption or icon telling them apart",
          "check alike-tabs: Scene/Pnl_main/Siliao shows [Image/Icon/hero.png] as its sibling Scene/Pnl_main/Zonghe "
          "does, with no caption or icon telling them apart"}},
        // A touch target whose pictures no finger finds shows nothing.
        {"check boxes whose pictures are 2x2 and 19x19, and one a finger finds",
         [](Node* in) {
             // The sizes stand on both sides of the limit: 19 is reported and 20 is not. The drawn
             // size counts and not the file's, since hero.png is 16 high and still passes when
             // stretched to 20.
             tab("CheckBox_agree", "Image/Icon/hero.png", Vec2(10, 10), in)->setContentSize(Size(2, 2));
             tab("CheckBox_notify", "Image/Icon/hero.png", Vec2(100, 10), in)->setContentSize(Size(19, 19));
             tab("CheckBox_remember", "Image/Icon/hero.png", Vec2(300, 10), in)->setContentSize(Size(20, 20));
         },
         {"check blank-button: Scene/Pnl_main/CheckBox_agree takes touches at (10, 10) 2x2 and shows no picture a "
          "finger finds (each less than 20 points across), caption or drawn child",
          "check blank-button: Scene/Pnl_main/CheckBox_notify takes touches at (100, 10) 19x19 and shows no picture a "
          "finger finds (each less than 20 points across), caption or drawn child"}},
        // A badge tells tabs apart only at a size a player sees.
        {"sibling tabs alike but for a 4x4 badge",
         [](Node* in) {
             ui::CheckBox* all = tab("Zonghe", "Image/Icon/hero.png", Vec2(230, 585), in);
             all->setSelected(true);
             // The two badges are different pictures, which would tell the tabs apart, but at 4
             // points across a player cannot make them out. So the tabs still count as alike.
             picture(Size(4, 4), all)->loadTexture("Image/Icon/mark.png");
             picture(Size(4, 4), tab("Bangpai", "Image/Icon/hero.png", Vec2(370, 585), in));
         },
         {"check alike-tabs: Scene/Pnl_main/Bangpai shows [Image/Icon/hero.png] as its sibling Scene/Pnl_main/Zonghe "
          "does, with no caption or icon telling them apart"}},
        {"sibling tabs told apart by a 12x12 badge",
         [](Node* in) {
             ui::CheckBox* all = tab("Zonghe", "Image/Icon/hero.png", Vec2(230, 585), in);
             all->setSelected(true);
             // The same two badges at 12 points are large enough to see, and the finding goes.
             picture(Size(12, 12), all)->loadTexture("Image/Icon/mark.png");
             picture(Size(12, 12), tab("Bangpai", "Image/Icon/hero.png", Vec2(370, 585), in));
         },
         {}},
        {"sibling tabs told apart by their captions, and tabs of two rows",
         [](Node* in) {
             // The tabs show one picture, but the texts on them differ, and that is all a player
             // needs.
             text("Lab_name", "All", tab("Zonghe", "Image/Icon/hero.png", Vec2(230, 585), in), Vec2(60, 25));
             text("Lab_name", "Guild", tab("Bangpai", "Image/Icon/hero.png", Vec2(370, 585), in), Vec2(60, 25));
             // This box shares the picture with the tabs above but stands at y 100 and not 585, in
             // another row. Its double in Pnl_filters has another parent and so is no sibling of
             // it.
             tab("CheckBox_All", "Image/Icon/hero.png", Vec2(230, 100), in)->setSelected(true);
             tab("CheckBox_All", "Image/Icon/hero.png", Vec2(230, 100), holder("Pnl_filters", in));
             // The two slots are siblings in one row with one picture and no caption. Neither is
             // selected, and they are not reported as alike tabs.
             ui::Layout* slots = holder("card", in);
             tab("Img_skill_boder4", "Image/Icon/hero.png", Vec2(0, 0), slots);
             tab("Img_skill_boder5", "Image/Icon/hero.png", Vec2(140, 0), slots);
         },
         {}},
        {"a picture node without a picture",
         [](Node* in) {
             // With no picture and no size of its own the image has a 0 x 0 box. The next case
             // shows a plain Sprite reported in the same way, under its type since it has no name.
             ui::ImageView* star = ui::ImageView::create();
             star->setName("Img_star");
             in->addChild(star);
         },
         {"check empty-picture: Scene/Pnl_main/Img_star at (0, 0) 0x0 shows no picture"}},
        {"a sprite without a picture",
         [](Node* in) { in->addChild(Sprite::create()); },
         {"check empty-picture: Scene/Pnl_main/Sprite at (0, 0) 0x0 shows no picture"}},
        {"a picture node holding others",
         [](Node* in) {
             // An empty image that holds a visible child serves as a container, so having no
             // picture of its own is no fault.
             ui::ImageView* slot = ui::ImageView::create();
             in->addChild(slot);
             text("Lab_count", "x3", slot, Vec2(300, 300));
         },
         {}},
        {"a text reading its node's name",
         [](Node* in) { text("Lab_Lv_Desc", "Lab_Lv_Desc", in); },
         {"check own-name: Scene/Pnl_main/Lab_Lv_Desc reads its own name"}},
        {"a text in the Parts' own words", [](Node* in) { text("Lab_Lv_Desc", "\xe7\xad\x89\xe7\xba\xa7", in); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->removeAllChildren();
        c.build(panel);
        EXPECT_EQ(DumpChecks::findings(scene, kFrame), c.findings);
    }
}

// A tip on a layer of the scene's own blocks nothing and goes by itself: what it hides for
// a moment is no finding. A layer with a button, even one not pressable yet, is part of the
// screen.
TEST_F(DumpChecksTest, ATipOverTheScreenHidesNothing) {
    button("Btn_Front", Vec2(540, 330), panel);
    // The tip is the scene's own child and not the panel's, which sets it apart from a layer of
    // the screen. The high order draws it over everything in the panel.
    Layer* tip = Layer::create();
    scene->addChild(tip, 999);
    // The picture spans x 490 to 790 at the button's own height, so it hides the button at x 540
    // to 640 whole. Nothing is reported because the tip's layer holds no button.
    picture(Size(300, 60), tip)->setPosition(Vec2(490, 330));
    EXPECT_EQ(DumpChecks::findings(scene, kFrame), std::vector<std::string>{});
    // The new button stands in the corner, far from the hidden one, and takes no touches. Its
    // presence alone turns the tip into part of the screen, and the cover that was excused becomes
    // a finding.
    button("Button_skill", Vec2(0, 0), tip)->setTouchEnabled(false);
    EXPECT_EQ(DumpChecks::findings(scene, kFrame),
              std::vector<std::string>{"check covered: Scene/Pnl_main/Btn_Front takes touches under Scene/Layer/Img_bar "
                                       "[Image/Icon/hero.png] (100 % of it)"});
}

// A stop asked (a signal taken) ends the checks where they stand, with nothing found.
TEST_F(DumpChecksTest, AStopAskedEndsTheChecksWithNoFindings) {
    text("Lab_power", "2400", panel);
    picture(Size(400, 400), panel)->setPosition(Vec2(200, 200));
    // Zero means no stop was asked. The first call then has to find the covered text, which proves
    // that the empty list after the stop comes from stopping and not from a scene with nothing
    // wrong.
    std::atomic<int> stop{0};
    EXPECT_EQ(DumpChecks::findings(scene, kFrame, DumpChecks::When::Running, &stop).size(), 1u);
    stop = 15;
    // A scene with a known fault gives an empty list once the value is not zero. A caller has to
    // look at the stop itself to tell this from a scene without findings.
    EXPECT_EQ(DumpChecks::findings(scene, kFrame, DumpChecks::When::Running, &stop), std::vector<std::string>{});
}

// On a 2:1 phone the design area is 1440 wide: a screen with a background leaves none of the
// frame bare, its pop-ups judged with it; a dialog alone, or a bar, paints no background.
TEST_F(DumpChecksTest, AScreenWithABackgroundLeavesNoPartOfTheFrameBare) {
    View* view = Director::getInstance()->getView();
    // The height sets the scale, 1080 / 720 = 1.5, so 2160 points of frame show 1440 of design
    // width. The fixture's panel stays 1280 wide, but it does not clip, so nodes can stand beyond
    // it.
    view->setFrameSize(2160, 1080);
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::FIXED_HEIGHT);
    const Rect frame = ScreenBox::visibleFrame();
    // The expected texts are worked out for this very frame, so the test ends here if the view
    // gives another.
    ASSERT_EQ(frame, Rect(0, 0, 1440, 720));
    const auto background = [](const Size& size, float x, Node* in) {
        ui::ImageView* made = picture(size, in);
        made->setName("Img_bg");
        made->setPosition(Vec2(x, 0));
        return made;
    };
    // A dialog over a shade, as a pop-up opens on the screen.
    const auto popUp = [](Node* in) {
        // The shade covers the whole frame see-through, and the 600 x 400 picture is centred on
        // it: 420 + 300 is 720, half of 1440.
        ui::Layout* shade = holder("Pnl_shade", in);
        shade->setContentSize(Size(1440, 720));
        shade->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        shade->setBackGroundColorOpacity(150);
        picture(Size(600, 400), shade)->setPosition(Vec2(420, 160));
    };
    struct Case {
        const char* what;
        std::function<void(Node*)> build;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"a background of the old design's width, centred",
         [&](Node* in) { background(kScreen, 80, in); },
         {"check bare-frame: Scene/Pnl_main/Img_bg paints the background, yet leaves (0, 0) 80x720 and (1360, 0) "
          "80x720 of the 1440x720 frame bare (11.11 % of it)"}},
        {"the same under a pop-up",
         [&](Node* in) {
             // The background spans x 80 to 1360 and leaves two strips of 80, together 160 of
             // 1440, or 11.11 %. The pop-up's shade neither paints the strips nor takes the
             // background out of play, so the finding is that of the case before.
             background(kScreen, 80, in);
             popUp(in);
         },
         {"check bare-frame: Scene/Pnl_main/Img_bg paints the background, yet leaves (0, 0) 80x720 and (1360, 0) "
          "80x720 of the 1440x720 frame bare (11.11 % of it)"}},
        {"a background at the left with a bar across the top",
         [&](Node* in) {
             // The background leaves x 1280 to 1440 bare, but the bar paints the top 80 points of
             // that strip. So 160 x 640 is left, 102400 of 1036800 points, or 9.88 %.
             background(kScreen, 0, in);
             picture(Size(1440, 80), in)->setPosition(Vec2(0, 640));
         },
         {"check bare-frame: Scene/Pnl_main/Img_bg paints the background, yet leaves (1280, 0) 160x640 of the "
          "1440x720 frame bare (9.88 % of it)"}},
        {"a background of two tiles the old design's width",
         [&](Node* in) {
             ui::Layout* tiles = holder("Pnl_tiles", in);
             tiles->setContentSize(Size(1440, 720));
             // Two tiles 360 high together make a background 1280 x 720, and neither would do so
             // alone. The finding therefore names the panel that holds them and not one of the
             // tiles.
             for (float y : {0.0f, 360.0f}) background(Size(1280, 360), 0, tiles)->setPositionY(y);
             picture(Size(400, 100), tiles)->setPosition(Vec2(500, 310));
         },
         {"check bare-frame: Scene/Pnl_main/Pnl_tiles paints the background, yet leaves (1280, 0) 160x720 of the "
          "1440x720 frame bare (11.11 % of it)"}},
        {"a background faded, a band a clipping panel cuts off",
         [&](Node* in) {
             // Dimmed to 200, this picture covers the whole frame yet does not count as painting
             // it, or nothing would be left bare.
             background(Size(1440, 720), 0, in)->setOpacity(200);
             ui::Layout* clip = holder("Pnl_clip", in);
             clip->setClippingEnabled(true);
             clip->setContentSize(Size(1440, 720));
             background(Size(1440, 720), 0, clip);
             // The panel is halved after the background is put in, so the picture is still 720
             // high but is cut at y 360. The painted area has to be taken after clipping: the
             // upper 1440 x 360 is bare, 50 %.
             clip->setContentSize(Size(1440, 360));
         },
         {"check bare-frame: Scene/Pnl_main/Pnl_clip/Img_bg paints the background, yet leaves (0, 360) 1440x360 of "
          "the 1440x720 frame bare (50 % of it)"}},
        {"a background stretched over the frame, under a pop-up",
         [&](Node* in) {
             background(Size(1440, 720), 0, in);
             popUp(in);
         },
         {}},
        {"a background whose bands colour panels paint",
         [&](Node* in) {
             background(kScreen, 80, in);
             // The bands run from 0 to 80 and from 1360 to 1440, exactly the strips that the
             // background leaves. Opaque colour panels paint the frame as well as pictures do.
             for (float x : {0.0f, 1360.0f}) {
                 ui::Layout* band = holder("Pnl_band", in);
                 band->setContentSize(Size(80, 720));
                 band->setPosition(Vec2(x, 0));
                 band->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
             }
         },
         {}},
        {"a dialog alone, and a bar across the frame",
         [&](Node* in) {
             // Most of the frame is bare here, but neither the 600 x 400 dialog nor the bar is
             // large enough to be a background. With no background there is no promise to fill the
             // frame.
             popUp(in);
             picture(Size(1440, 80), in)->setPosition(Vec2(0, 640));
         },
         {}},
        {"a background still sliding in",
         [&](Node* in) { background(kScreen, 80, in)->runAction(MoveBy::create(0.5f, Vec2(-80, 0))); },
         {}},
        {"the band under a shade, which paints it no more than a player sees through it",
         [&](Node* in) {
             background(kScreen, 80, in);
             // The shade picture fills the frame, but at an alpha of 96 it does not count as
             // paint, so the two strips come out as bare as without it.
             ui::ImageView* shade = picture(Size(1440, 720), in);
             shade->loadTexture(kShade);
             shade->setPosition(Vec2(0, 0));
         },
         {"check bare-frame: Scene/Pnl_main/Img_bg paints the background, yet leaves (0, 0) 80x720 and (1360, 0) "
          "80x720 of the 1440x720 frame bare (11.11 % of it)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->removeAllChildren();
        c.build(panel);
        EXPECT_EQ(DumpChecks::findings(scene, frame), c.findings);
    }
}

// The game's log names what a screen plays or reads that is not there: each line once.
TEST_F(DumpChecksTest, AMissingRowOrAnimationInTheLogIsAFinding) {
    // Made before anything is logged. The calls below leave their lines in the log, and take()
    // hands them over as findings in the order they came.
    LoggedFaults faults;
    logMissingRow("GeneralBuy", DATA_COMMON_TEXT, 20076);
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/AniNone/AniNone.ExportJson");
    Armature* none = Armature::create("AniNone");
    none->setName("LIGHT_ANI");
    // Playing on an armature whose file is missing brings no second finding: the missing file is
    // already named, and the empty armature takes the call quietly.
    none->getAnimation()->play("Animation1");
    // Written to the log directly, with the tag and words of an armature's own line, so the test
    // needs no real armature that lacks a movement.
    engine::logTag("Armature", "armature %s has no movement %s", "Anitupo1", "Anicircle");
    spine::SkeletonAnimation* hero = spine::SkeletonAnimation::createWithFile("Image/HeroAction/-1/-1.skel", "Image/HeroAction/-1/-1.atlas");
    // A skeleton is made even when its files are missing and simply stays empty, so the animation
    // can still be set on it. The finding comes from the log line and not from a null result.
    ASSERT_NE(hero, nullptr);
    hero->setAnimation(0, "wait", true);
    // The same fault again, now in the form of a finding with a prefix. It must not be taken a
    // second time, so the expected list still holds the missing row once.
    engine::log("host: check missing-row: GeneralBuy: missing table row 20076 in COMMON_TEXT");
    EXPECT_EQ(faults.take(), (std::vector<std::string>{
                                 "check missing-row: GeneralBuy: missing table row 20076 in COMMON_TEXT",
                                 "check missing-animation: armature file not found: Image/AniNone/AniNone.ExportJson",
                                 "check missing-animation: armature Anitupo1 has no movement Anicircle",
                                 "check missing-animation: skeleton Image/HeroAction/-1/-1.skel or atlas "
                                 "Image/HeroAction/-1/-1.atlas not found, the animation stays empty",
                             }));
    // take() also empties the list: a second call with nothing logged between gives no findings,
    // so a fault is not told again at the next check.
    EXPECT_EQ(faults.take(), std::vector<std::string>{});
}

// The link's give-up pop-up over a screen a player is left on hides it; the pop-up alone,
// another pop-up, or one shown mid-run (the player answers it), is no finding.
TEST_F(DumpChecksTest, AScreenUnderTheLinksGiveUpPopUpIsAFinding) {
    // The table is written before the first search, so the text comes from this one row. The
    // pop-up is known by its text, so the cases need the very words that the game would look up.
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10085,The connection is lost for good.\n");
    const std::string giveUp = DataManager::getInstance()->searchCommonTexdtById(SocketCommunicator::kTextReconnectFailed);
    // With no text found there would be nothing to tell the give-up pop-up by, and the cases would
    // prove nothing. The test stops here in that event.
    ASSERT_FALSE(giveUp.empty());
    struct Case {
        const char* what;
        std::string text;
        bool screen;
        bool popShown;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"over a screen", giveUp, true, true,
         {"check under-give-up: Scene/CustomPop shows the link's give-up pop-up over Scene/Pnl_main"}},
        {"another pop-up over a screen", "Not enough coins.", true, true, {}},
        {"the pop-up alone", giveUp, false, true, {}},
        {"the pop-up just closed, hidden over a screen", giveUp, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel stands for the screen the player was on. It is shown or hidden anew in each
        // case, since it stays in the scene throughout the loop.
        panel->setVisible(c.screen);
        CustomPop* pop = CustomPop::create(c.text, nullptr, CustomPopType::Ok);
        ASSERT_NE(pop, nullptr);
        // A pop-up that is hidden but still in the scene is on its way out, so the last case
        // expects nothing even over a visible screen.
        pop->setVisible(c.popShown);
        EXPECT_EQ(DumpChecks::findings(scene, kFrame, DumpChecks::When::Ending), c.findings);
        // The same scene, checked in the middle of a run, has to give nothing in every case: the
        // finding belongs to the state a run ends in.
        EXPECT_EQ(DumpChecks::findings(scene, kFrame, DumpChecks::When::Running), std::vector<std::string>{});
        // The pop-up stands in the scene and not in the panel, so it has to be taken out by hand
        // before the next case adds its own.
        pop->removeFromParent();
    }
}

// A 960 x 640 phone shows a 1080 x 720 part of the 1280 x 720 design area, from x 100: its
// margins cannot be touched.
TEST_F(DumpChecksTest, TheFrameIsTheVisiblePartOfTheDesignArea) {
    View* view = Director::getInstance()->getView();
    view->setFrameSize(960, 640);
    // The larger of 960 / 1280 and 640 / 720 sets the scale, so the height fits and the width is
    // cut: 960 / (640 / 720) is 1080, which leaves (1280 - 1080) / 2 = 100 hidden at each side.
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::NO_BORDER);
    const Rect frame = ScreenBox::visibleFrame();
    EXPECT_EQ(frame, Rect(100, 0, 1080, 720));
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(50, 360), frame), "(50, 360) lies outside the 1080x720 frame from (100, 0)");
    EXPECT_EQ(TapCheck::pointRefusal(Vec2(150, 360), frame), "");
    EXPECT_EQ(DumpChecks::findings(scene, frame), std::vector<std::string>{});
    // The button spans x 0 to 100 and touches the frame's left edge at 100 without entering it, so
    // it is wholly outside, though it lies inside the design area.
    button("Btn_side", Vec2(0, 300), panel);
    // The button ends at 1210 and the frame at 100 + 1080 = 1180, so 30 points are lost.
    button("Btn_claim", Vec2(1110, 400), panel);
    EXPECT_EQ(DumpChecks::findings(scene, frame),
              (std::vector<std::string>{"check off-frame-touch: Scene/Pnl_main/Btn_side takes touches at (0, 300) "
                                        "100x60, wholly outside the 1080x720 frame from (100, 0)",
                                        "check off-frame-touch: Scene/Pnl_main/Btn_claim takes touches at (1110, 400) "
                                        "100x60, reaching 30 past the right of the 1080x720 frame from (100, 0)"}));
    // A background over the whole frame is meant to fill it, though it stops short of the
    // design area's edges that the frame cuts it at.
    panel->removeAllChildren();
    // The picture spans x 90 to 1190 and y -20 to 740, past the frame on all sides. It is measured
    // against the visible frame, so stopping 90 short of the design area's edges does not matter.
    picture(Size(1100, 760), panel)->setPosition(Vec2(90, -20));
    EXPECT_EQ(DumpChecks::findings(scene, frame), std::vector<std::string>{});
    // A background made for the widest phones, twice the design area's width, is meant on it;
    // a wider one is not.
    panel->removeAllChildren();
    // At 2560 it is more than twice the frame's 1080 but exactly twice the design's 1280. The
    // limit is taken from the design area when that is the larger.
    picture(Size(2560, 720), panel)->setPosition(Vec2(-640, 0));
    EXPECT_EQ(DumpChecks::findings(scene, frame), std::vector<std::string>{});
    // The 2560 picture is still in the panel and stays silent, while 2600 is past twice 1280. The
    // finding names the design area as its measure.
    picture(Size(2600, 720), panel)->setPosition(Vec2(-660, 0));
    EXPECT_EQ(DumpChecks::findings(scene, frame),
              std::vector<std::string>{"check oversized-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at "
                                       "(-660, 0) 2600x720, more than twice the 1280x720 design area"});
    // A picture laid to the design area's edge bleeds off the narrower frame; one laid inside
    // it, or far past that edge, is cut where a player sees it.
    panel->removeAllChildren();
    // Placed at x 0, the picture begins at the design's edge and loses 100 points to this frame.
    // It is laid out to bleed off, so nothing is reported.
    picture(Size(720, 360), panel);
    // This one begins at x 40, inside the design area, so it was meant to be seen whole. The frame
    // begins at 100 and takes 60 of it.
    picture(Size(380, 4), panel)->setPosition(Vec2(40, 400));
    // The picture ends at 1730, which is 450 past the design's own edge, so it does not merely
    // bleed off at 1280. Against the frame's edge at 1180 it loses 550.
    picture(Size(900, 60), panel)->setPosition(Vec2(830, 50));
    EXPECT_EQ(
        DumpChecks::findings(scene, frame),
        (std::vector<std::string>{"check cut-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at (40, 400) "
                                  "380x4, reaching 60 past the left of the 1080x720 frame from (100, 0)",
                                  "check cut-picture: Scene/Pnl_main/Img_bar shows Image/Icon/hero.png at (830, 50) "
                                  "900x60, reaching 550 past the right of the 1080x720 frame from (100, 0)"}));
    // So on a phone a little wider than the design, whose frame cuts its top and bottom.
    panel->removeAllChildren();
    view->setFrameSize(1280, 660);
    // Here the width fits at a scale of 1 and the height is cut: 660 of 720 points show, with 30
    // hidden at the top and the bottom.
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::NO_BORDER);
    const Rect low = ScreenBox::visibleFrame();
    EXPECT_EQ(low, Rect(0, 30, 1280, 660));
    // It spans y 25 to 695 over a frame of 30 to 690, so it fills the frame though it reaches
    // neither the top nor the bottom of the design area.
    picture(Size(1320, 670), panel)->setPosition(Vec2(-20, 25));
    EXPECT_EQ(DumpChecks::findings(scene, low), std::vector<std::string>{});
    // A pop-up's shade over the design area covers a frame whose edges fall between pixels.
    panel->removeAllChildren();
    // The scale is 800 / 720, which has no exact binary form, so the frame's edges carry rounding.
    // The shade has to count as covering the frame in spite of it, or the hidden text beneath
    // would be reported.
    view->setFrameSize(1280, 800);
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::NO_BORDER);
    text("Lab_power", "2400", panel);
    picture(Size(400, 400), panel)->setPosition(Vec2(200, 200));
    panel->addChild(LayerColor::create(Color4B(0, 0, 0, 150)));
    EXPECT_EQ(DumpChecks::findings(scene, ScreenBox::visibleFrame()), std::vector<std::string>{});
    // A screen left at the design's size on a wider phone: its pop-up's shade covers all of
    // it, not the frame's margin beside it; a text in that margin it leaves in play.
    panel->removeAllChildren();
    // Given straight to the checks, with the view left as it was: the frame is 160 wider than the
    // 1280 of the panel and the shade.
    const Rect wide(0, 0, 1440, 720);
    // The screen's modal layer catches the touches over the whole frame and draws nothing; the
    // screen stands on a layer of its own, dimming the one beneath over the whole frame.
    panel->addChild(LayerColor::create(Color4B(0, 0, 0, 0), 1440, 720));
    // A see-through colour over the whole frame sets aside what lies beneath it, but the text and
    // the picture are on this layer itself. So the dimming layer alone does not excuse them.
    LayerColor* screen = LayerColor::create(Color4B(0, 0, 0, 156), 1440, 720);
    panel->addChild(screen);
    text("Lab_power", "2400", screen);
    picture(Size(400, 400), screen)->setPosition(Vec2(200, 200));
    ui::Layout* shade = holder("Pnl_Record", screen);
    // The shade ends at x 1280, short of the frame's 1440. All that its screen shows lies within
    // those 1280 points, so it still covers the screen whole and the hidden text is out of play.
    shade->setContentSize(kScreen);
    shade->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    shade->setBackGroundColorOpacity(150);
    EXPECT_EQ(DumpChecks::findings(scene, wide), std::vector<std::string>{});
    // The text spans x 1340 to 1380, beyond the shade, and its order of -1 draws it before the
    // shade and so beneath it. Now part of the screen is left uncovered, the shade no longer sets
    // the screen aside, and the hidden value is reported.
    text("Lab_side", "Side", screen, Vec2(1360, 300))->setLocalZOrder(-1);
    EXPECT_EQ(DumpChecks::findings(scene, wide),
              std::vector<std::string>{"check covered: Scene/Pnl_main/LayerColor/Lab_power \"2400\" lies under "
                                       "Scene/Pnl_main/LayerColor/Img_bar [Image/Icon/hero.png] (100 % of it)"});
}

}  // namespace
