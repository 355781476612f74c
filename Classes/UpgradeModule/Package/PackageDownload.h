#pragma once

#include "UpgradeModule/Package/PackageAnswer.h"

#include <curl/curl.h>

#include <cstdio>
#include <functional>
#include <string>

// One package transfer with libcurl, appended to an open file from `offset` on. Only
// the answer that fits is written (PackageAnswer): a 200 to a resume is the whole
// package from a server that ignores ranges, so the file starts over from byte 0, as
// download tools do. A refused answer (an error page, a range that does not match)
// fails the transfer and leaves the file as it was. A connection that ends early fails
// it too, keeping what arrived for the next resume. A body that would make the file
// longer than `expectedSize` (when that is known) fails the transfer and empties the
// file: it is not the package that was announced.
class PackageDownload {
public:
    // Bytes kept from before this transfer (the offset, or 0 once it started over) and
    // bytes it wrote; answering false aborts it.
    using Progress = std::function<bool(long long kept, long long received)>;

    struct Outcome {
        bool succeeded = false;
        bool alreadyComplete = false;
        int curlCode = 0;
        long status = 0;
    };

    // `connectTimeout` 0 keeps libcurl's; `expectedSize` 0 or less is unknown.
    PackageDownload(std::string url, std::FILE* file, long long offset, unsigned connectTimeout,
                    long long expectedSize = 0);

    Outcome perform(const Progress& progress);

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                          curl_off_t uploadNow);
    // Decides once per transfer what the answer's body is worth.
    void accept(long status);
    bool emptyFile();

    std::string mUrl;
    std::FILE* mFile;
    long long mOffset;
    unsigned mConnectTimeout;
    long long mExpectedSize;
    CURL* mCurl = nullptr;
    const Progress* mProgress = nullptr;
    PackageAnswer mAnswer;
    bool mJudged = false;
    PackageAnswer::Use mUse = PackageAnswer::Use::Refuse;
    // What the file held before this answer's body: the offset, or 0 once it starts over.
    long long mBase;
    long long mWritten = 0;
    bool mTooLong = false;
};
