#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
namespace ext {
class WebView;
}
}  // namespace engine

// The embedded page of the notice board and the web page pop-up: centred on `centre`,
// of that size, scaled to fit. Only an http or https address is loaded; any other stays
// unloaded with a log line, since the address comes from settings and services.
engine::ext::WebView* createWebPage(const std::string& url, const engine::Vec2& centre, const engine::Size& size);
