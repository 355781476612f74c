#pragma once

#include <string>

// Addresses that come from settings, services or replies and are opened by the game
// (fetched, or shown in a web view) must be web pages: http or https, letter case ignored.
class WebAddress {
public:
    WebAddress() = delete;

    static bool isWebPage(const std::string& url);
};
