/*
 * Shows a web page inside a pop-up: initUI reads the layout, wires the close button and puts a web
 * view into the page panel, loading the address that pageAddress builds from SystemUtils.
 */
#include "Widget/LayerGameBoard.h"

#include "Utils/Device/SystemUtils.h"
#include "Widget/LayoutFile.h"
#include "Widget/PopupClose.h"
#include "Widget/WebPage.h"
#include "engine/CreateHelper.h"
#include "engine/ext/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

LayerGameBoard* LayerGameBoard::create() { return engine::createInitialised(new LayerGameBoard()); }

bool LayerGameBoard::init() { return ModalLayer::init() && initUI(); }

std::string LayerGameBoard::pageAddress() {
    // The configured url must not carry a query of its own, because "?sid=" is appended as it
    // stands.
    return SystemUtils::getGAME_BOARD_URL() + "?sid=" + std::to_string(SystemUtils::getChannelId());
}

bool LayerGameBoard::initUI() {
    mRoot = layoutfile::read("LayerGameBoard", kLayoutFile);
    // Without its layout the board would have no close button and block the screen.
    if (mRoot == nullptr) return false;
    layoutfile::fitToScreen(mRoot);
    addChild(mRoot);

    engine::ui::Button* close = nullptr;
    engine::ui::Layout* pagePanel = nullptr;
    bindWidgets(mRoot, {
                           {"Button_guanbi", &close, nullptr, closesPopup(this)},
                           {"webViewP", &pagePanel},
                       });
    // Without the panel the pop-up still opens and mWebView stays null, so users of getWebView
    // must allow for that.
    if (pagePanel != nullptr) {
        const engine::Size size = pagePanel->getContentSize();
        mWebView = createWebPage(pageAddress(), engine::Vec2(size.width / 2, size.height / 2), size);
        pagePanel->addChild(mWebView);
    }
    return true;
}
