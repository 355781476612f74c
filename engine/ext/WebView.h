#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ext {

// An embedded web page. Nothing is loaded here: the address, and whether the page is
// scaled to fit, are recorded; place and size are the widget's.
class WebView : public ui::Widget {
public:
    static WebView* create();

    void loadURL(const std::string& url) { url_ = url; }
    const std::string& getURL() const { return url_; }
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }

    std::string getDescription() const override { return "WebView"; }
    void describe(Json::Value& out) const override;

protected:
    WebView() = default;

private:
    std::string url_;
    bool scalesPageToFit_ = false;
};

}  // namespace ext
}  // namespace engine
