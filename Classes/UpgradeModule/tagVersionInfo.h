#pragma once

#include <string>

// The "data" object of the last successful version reply.
struct tagVersionInfo {
    int type = 0;            // "publishTyp", an UPGRADE_TYPE value
    bool publish = true;     // ask before downloading; when clear nothing is offered
    std::string newVersion;  // "newVersion"
    long long packSize = 0;  // "packSize", bytes
    std::string download;    // "download", the package address
    std::string diffMD5;     // digest of the package file, lower-case hex
    std::string installMD5;  // digest handed to the host with a patch

    void clear() { *this = tagVersionInfo(); }
};
