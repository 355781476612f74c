/*
 * Tests two popups that hold a web view: LayerGameBoard, built from a layout file, and
 * LayerCustomerService, which places its own page and close button. Both are added to the screen's
 * scene, touched through the event dispatcher or tapOn, and must leave the scene one frame after
 * the close button is used. Addresses are read back from the web view, and refused ones must leave
 * it empty. Where no address is given, the page comes from the GameSettings singleton.
 */
#include "Widget/LayerGameBoard.h"
#include "Widget/ServicePage/LayerCustomerService.h"

#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Storage/GameSettings.h"
#include "engine/Log.h"
#include "engine/ext/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "platform/JavaSide.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/CommonWidgetLayouts.h"

namespace {

// The constructor supplies the layout and picture that the popups load, so create() depends on it.
// The destructor drops the model and settings singletons, since a page address set by one test
// would otherwise be used in the next.
class WebPopupTest : public WidgetTestScreen {
protected:
    WebPopupTest() {
        platform::JavaSide::getInstance()->reset();
        layout(LayerGameBoard::kLayoutFile, support::noticeBoardLayout());
        picture(LayerCustomerService::kCloseImage, 50, 40);
    }
    ~WebPopupTest() override {
        MainModel::destroyInstance();
        LoginModel::destroyInstance();
        GameSettings::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    // Drops the old instance before loading, so a test can call this repeatedly and each time
    // start from settings that hold nothing but the text given here.
    static void settings(const std::string& page) {
        GameSettings::destroyInstance();
        GameSettings::getInstance()->loadFromText(R"({"customerServicePage":")" + page +
                                                  R"(","customerServiceKey":"test-signing-key-0123456789ab"})");
    }
};

}  // namespace

TEST_F(WebPopupTest, NoticeBoardShowsTheChannelsNoticePageInItsPanel) {
    LayerGameBoard* board = LayerGameBoard::create();
    ASSERT_NE(board, nullptr);
    scene->addChild(board);
    engine::ext::WebView* page = board->getWebView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getURL(), "http://127.0.0.1/userver/game/notice?sid=1001");
    EXPECT_TRUE(page->getScalesPageToFit());
    // The panel is 1000 by 560 and the page sits at its centre, 500 and 280, so it covers the
    // panel exactly.
    EXPECT_EQ(page->getPosition(), engine::Vec2(500, 280));
    EXPECT_EQ(page->getContentSize(), engine::Size(1000, 560));
}

TEST_F(WebPopupTest, NoticeBoardClicksOnTouchAndClosesOnlyOnARelease) {
    LayerGameBoard* board = LayerGameBoard::create();
    scene->addChild(board);
    auto* close = support::widget<engine::ui::Button>(board, "Button_guanbi");
    ASSERT_NE(close, nullptr);

    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // Turns a point inside the button into world coordinates, which the dispatcher expects. The
    // touch is begun and then cancelled: the click counts at once, but the board must survive the
    // next frame.
    const engine::Vec2 onIt = close->convertToWorldSpace(engine::Vec2(30, 30));
    input->injectTouchBegan(1, onIt);
    input->injectTouchCancelled(1, onIt);
    frame();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(inScene(board));

    // A full tap adds the second click. The board is still in the scene right after it and gone
    // one frame later, so removal does not happen inside the button's own touch handling.
    tapOn(close);
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(inScene(board));
    frame();
    EXPECT_FALSE(inScene(board));
}

TEST_F(WebPopupTest, NoticeBoardWithoutItsLayoutIsNotMade) {
    // Deletes the file that the constructor wrote, so create() has nothing to load and must return
    // null instead of a half-built board.
    std::remove((folder.packageRoot() + LayerGameBoard::kLayoutFile).c_str());
    EXPECT_EQ(LayerGameBoard::create(), nullptr);
}

TEST_F(WebPopupTest, WebPageFillsMostOfTheScreenWithItsCloseButtonAtTheTopRight) {
    LayerCustomerService* pop = LayerCustomerService::create("https://events.test/today");
    ASSERT_NE(pop, nullptr);
    scene->addChild(pop);
    EXPECT_EQ(pop->getOpacity(), LayerCustomerService::kDimOpacity);
    engine::ext::WebView* page = pop->getWebView();
    EXPECT_EQ(page->getURL(), "https://events.test/today");
    // The page is centred on 640 and 360, the middle of a 1280 by 720 screen, and takes 85 percent
    // of each side: 1088 by 612. The close button, 60 by 48, is 1.2 times its 50 by 40 picture.
    EXPECT_EQ(page->getPosition(), engine::Vec2(640, 360));
    EXPECT_FLOAT_EQ(page->getContentSize().width, 1088);
    EXPECT_FLOAT_EQ(page->getContentSize().height, 612);
    engine::ui::Button* close = pop->getCloseButton();
    EXPECT_FLOAT_EQ(close->getPositionX(), 1216);
    EXPECT_FLOAT_EQ(close->getPositionY(), 648 + 20);
    EXPECT_FLOAT_EQ(close->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(close->getContentSize().height, 48);

    tapOn(close);
    EXPECT_EQ(clicks(), 1);
    frame();
    EXPECT_FALSE(inScene(pop));
}

TEST_F(WebPopupTest, WebPageWithoutAnAddressShowsTheCustomerServiceLink) {
    settings("http://service.test/page");
    LayerCustomerService* pop = LayerCustomerService::create("");
    // rfind with position 0 tests for a prefix: the link must start with the configured page
    // followed by the uname parameter. The rest of the query is left open.
    EXPECT_EQ(pop->getWebView()->getURL().rfind("http://service.test/page?uname=", 0), 0u);
}

TEST_F(WebPopupTest, AddressesOtherThanWebPagesAreNotOpened) {
    struct Case {
        std::string given;
        std::string settingsPage;
    };
    // The first two rows pass the address in directly. The third passes none, so the address from
    // the settings is used and has to go through the same check.
    const Case cases[] = {
        {"javascript:alert(1)", ""},
        {"file:///data/data/app/shared_prefs/settings.xml", ""},
        {"", "intent://pay?sign=abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given + c.settingsPage);
        settings(c.settingsPage);
        // Declared inside the loop, so the count of 1 belongs to this row alone.
        engine::LogCapture logs;
        LayerCustomerService* pop = LayerCustomerService::create(c.given);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->getWebView()->getURL(), "");
        ASSERT_EQ(logs.count("web page not opened, not an http or https address"), 1u);
        for (const std::string& line : logs.lines()) {
            if (line.find("web page not opened") != std::string::npos) {
                // The log may name the refused address but not its query. The third row is the one
                // that can break this, as its address carries ?sign=abc.
                EXPECT_EQ(line.find('?'), std::string::npos);
            }
        }
    }
}
