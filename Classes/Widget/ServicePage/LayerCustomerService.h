#pragma once

#include "Utils/Screen/ModalLayer.h"

#include <string>

namespace engine {
namespace ext {
class WebView;
}
namespace ui {
class Button;
}
}  // namespace engine

// A dimmed pop-up with one web page and a close button at its top right: the player's
// customer-service page when given no address, else the page given.
class LayerCustomerService : public ModalLayer {
public:
    static constexpr const char* kCloseImage = "Image/Icon/global/btn_close.png";
    static constexpr uint8_t kDimOpacity = 50;

    // Null when the base cannot be made. The caller adds it to the running scene.
    static LayerCustomerService* create(const std::string& url);
    using ModalLayer::init;
    bool init(const std::string& url);
    void initUI(const std::string& url);

    engine::ext::WebView* getWebView() const { return mWebView; }
    engine::ui::Button* getCloseButton() const { return mClose; }

protected:
    LayerCustomerService() = default;

private:
    engine::ext::WebView* mWebView = nullptr;
    engine::ui::Button* mClose = nullptr;
};
