#include "engine/ext/WebView.h"

namespace engine {
namespace ext {

WebView* WebView::create() {
    WebView* view = new WebView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void WebView::describe(Json::Value& out) const {
    Widget::describe(out);
    if (!url_.empty()) out["url"] = url_;
}

}  // namespace ext
}  // namespace engine
