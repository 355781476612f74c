/*
 * Makes the widget and writes its description, where a url appears only if it is not empty.
 */
#include "engine/ext/WebView.h"

#include "engine/CreateHelper.h"

namespace engine {
namespace ext {

WebView* WebView::create() { return createInitialised(new WebView()); }

void WebView::describe(Json::Value& out) const {
    Widget::describe(out);
    if (!url_.empty()) out["url"] = url_;
}

}  // namespace ext
}  // namespace engine
