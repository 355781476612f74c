#include "UpgradeModule/Package/PackageAnswer.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

void PackageAnswer::readHeaderLine(const std::string& line) {
    const char* const kRange = "content-range:";
    if (line.compare(0, 5, "HTTP/") == 0) {
        mRangeStart = -1;
    } else if (strncasecmp(line.c_str(), kRange, std::strlen(kRange)) == 0) {
        long long first = -1;
        if (std::sscanf(line.c_str() + std::strlen(kRange), " bytes %lld-", &first) == 1) mRangeStart = first;
    }
}

PackageAnswer::Use PackageAnswer::judge(long status) const {
    if (mAskedFrom == 0) return status == 200 ? Use::Append : Use::Refuse;
    if (status == 206 && mRangeStart == mAskedFrom) return Use::Append;
    if (status == 200) return Use::StartOver;
    if (status == 416) return Use::AlreadyWhole;
    return Use::Refuse;
}
