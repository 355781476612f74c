/*
 * Compares just the first 7 or 8 characters, the scheme with its slashes.
 */
#include "Utils/Text/WebAddress.h"

#include <strings.h>

bool WebAddress::isWebPage(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}
