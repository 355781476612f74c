#pragma once

#include "Utils/Screen/ModalLayer.h"

#include <string>

namespace engine {
namespace ext {
class WebView;
}
namespace ui {
class Widget;
}
}  // namespace engine

// The announcement pop-up of the role-login screen: the account service's notice page in
// an embedded web view, with a close button.
class LayerGameBoard : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UILoginnew/UILoginnew_gonggao.ExportJson";

    // Null when the base or the layout cannot be made. The caller adds it to its scene.
    static LayerGameBoard* create();
    bool init() override;
    bool initUI();

    // The notice page for this build's channel: "<notice url>?sid=<channel id>".
    static std::string pageAddress();

    engine::ext::WebView* getWebView() const { return mWebView; }

protected:
    LayerGameBoard() = default;

private:
    engine::ui::Widget* mRoot = nullptr;
    engine::ext::WebView* mWebView = nullptr;
};
