/*
 * Builds a pop-up in one pass: the base layer first, then the dimming, then a centred web page and
 * a button that closes the layer. Positions and the page size are shares of the director's visible
 * rectangle, so they follow the screen.
 */
#include "Widget/ServicePage/LayerCustomerService.h"

#include "LoginModule/HttpPublisher.h"
#include "Widget/PopupClose.h"
#include "Widget/WebPage.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ext/WebView.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kPageShare = 0.85f;
// The page's right edge lies at 0.5 + 0.85 / 2 = 0.925 of the width, so the button's centre falls
// just outside it.
constexpr float kCloseX = 0.95f;
constexpr float kCloseY = 0.9f;
constexpr float kCloseScale = 1.2f;

}  // namespace

LayerCustomerService* LayerCustomerService::create(const std::string& url) {
    return engine::createInitialised(new LayerCustomerService(), url);
}

bool LayerCustomerService::init(const std::string& url) {
    if (!ModalLayer::init()) return false;
    setOpacity(kDimOpacity);
    initUI(url);
    return true;
}

void LayerCustomerService::initUI(const std::string& url) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    const std::string address = url.empty() ? HttpPublisher::getInstance()->getCustomerServiceSystemUrl() : url;
    mWebView = createWebPage(address, origin + engine::Vec2(visible.width / 2, visible.height / 2),
                             engine::Size(visible.width * kPageShare, visible.height * kPageShare));
    addChild(mWebView);

    mClose = engine::ui::Button::create(kCloseImage);
    // The size before enlarging: a button 60 high is raised by 30 and then drawn 72 high.
    const engine::Size size = mClose->getContentSize();
    mClose->setPosition(
        engine::Vec2(origin.x + kCloseX * visible.width, origin.y + kCloseY * visible.height + size.height / 2));
    // Must come before the new size, since a widget that adapts to its content keeps the size of
    // its picture.
    mClose->ignoreContentAdaptWithSize(false);
    mClose->setContentSize(engine::Size(size.width * kCloseScale, size.height * kCloseScale));
    addChild(mClose);
    mClose->addTouchEventListener(closesPopup(this).callback());
}
