#include "Widget/WebPage.h"

#include "Utils/Text/WebAddress.h"
#include "engine/Log.h"
#include "engine/ext/WebView.h"

engine::ext::WebView* createWebPage(const std::string& url, const engine::Vec2& centre, const engine::Size& size) {
    engine::ext::WebView* page = engine::ext::WebView::create();
    page->setPosition(centre);
    page->setContentSize(size);
    if (WebAddress::isWebPage(url)) {
        page->loadURL(url);
    } else {
        // The query may carry a signature: only the part before it is logged.
        engine::log("web page not opened, not an http or https address: %s", url.substr(0, url.find('?')).c_str());
    }
    page->setScalesPageToFit(true);
    return page;
}
