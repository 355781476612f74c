#pragma once

#include <curl/curl.h>

#include <cstdio>
#include <functional>
#include <string>

// One package transfer with libcurl, appended to an open file from `offset` on. Only
// the answer that fits is written: 200 for a fresh transfer, 206 starting exactly at
// `offset` for a resume. Anything else (an error page, a range that does not match)
// fails the transfer and leaves the file as it was. A connection that ends early fails
// it too, keeping what arrived for the next resume. A 416 to a resume means the file
// already holds the whole package.
class PackageDownload {
public:
    // Bytes received by this transfer so far; answering false aborts it.
    using Progress = std::function<bool(long long received)>;

    struct Outcome {
        bool succeeded = false;
        bool alreadyComplete = false;
        int curlCode = 0;
        long status = 0;
    };

    // `connectTimeout` 0 keeps libcurl's.
    PackageDownload(std::string url, std::FILE* file, long long offset, unsigned connectTimeout);

    Outcome perform(const Progress& progress);

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                          curl_off_t uploadNow);
    bool answerFits(long status) const;

    std::string mUrl;
    std::FILE* mFile;
    long long mOffset;
    unsigned mConnectTimeout;
    CURL* mCurl = nullptr;
    const Progress* mProgress = nullptr;
    long long mRangeStart = -1;
    bool mChecked = false;
    bool mRefused = false;
};
