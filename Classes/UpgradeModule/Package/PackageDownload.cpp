#include "UpgradeModule/Package/PackageDownload.h"

#include "engine/Log.h"

#include <strings.h>

#include <cstring>

namespace {

// A transfer slower than 1 byte per second for 5 seconds is abandoned.
const long kLowSpeedLimit = 1;
const long kLowSpeedTime = 5;

}  // namespace

PackageDownload::PackageDownload(std::string url, std::FILE* file, long long offset, unsigned connectTimeout)
    : mUrl(std::move(url)), mFile(file), mOffset(offset), mConnectTimeout(connectTimeout) {}

PackageDownload::Outcome PackageDownload::perform(const Progress& progress) {
    Outcome outcome;
    mCurl = curl_easy_init();
    if (mCurl == nullptr) {
        engine::log("can not init curl in f[download]");
        outcome.curlCode = CURLE_FAILED_INIT;
        return outcome;
    }
    mProgress = &progress;
    curl_easy_setopt(mCurl, CURLOPT_URL, mUrl.c_str());
    curl_easy_setopt(mCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(mCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(mCurl, CURLOPT_HEADERFUNCTION, &PackageDownload::onHeader);
    curl_easy_setopt(mCurl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(mCurl, CURLOPT_WRITEFUNCTION, &PackageDownload::onBody);
    curl_easy_setopt(mCurl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(mCurl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(mCurl, CURLOPT_XFERINFOFUNCTION, &PackageDownload::onProgress);
    curl_easy_setopt(mCurl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(mCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(mCurl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedLimit);
    curl_easy_setopt(mCurl, CURLOPT_LOW_SPEED_TIME, kLowSpeedTime);
    curl_easy_setopt(mCurl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(mOffset));
    if (mConnectTimeout != 0) curl_easy_setopt(mCurl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(mConnectTimeout));

    const CURLcode code = curl_easy_perform(mCurl);
    curl_easy_getinfo(mCurl, CURLINFO_RESPONSE_CODE, &outcome.status);
    curl_easy_cleanup(mCurl);
    mCurl = nullptr;
    mProgress = nullptr;

    outcome.curlCode = code;
    if (code != CURLE_OK) return outcome;
    if (mOffset > 0 && outcome.status == 416) {
        outcome.alreadyComplete = true;
        outcome.succeeded = true;
    } else {
        // A body of no bytes never reached onBody, so the answer is judged here.
        outcome.succeeded = mChecked ? !mRefused : answerFits(outcome.status);
    }
    if (!outcome.succeeded) {
        engine::log("package answer refused: HTTP status %ld, range from %lld, asked from %lld", outcome.status,
                    mRangeStart, mOffset);
    }
    return outcome;
}

bool PackageDownload::answerFits(long status) const {
    return mOffset == 0 ? status == 200 : status == 206 && mRangeStart == mOffset;
}

size_t PackageDownload::onHeader(char* data, size_t size, size_t count, void* self) {
    auto* download = static_cast<PackageDownload*>(self);
    const size_t bytes = size * count;
    const std::string line(data, bytes);
    const char* const kRange = "content-range:";
    if (line.compare(0, 5, "HTTP/") == 0) {
        download->mRangeStart = -1;
    } else if (strncasecmp(line.c_str(), kRange, std::strlen(kRange)) == 0) {
        long long first = -1;
        if (std::sscanf(line.c_str() + std::strlen(kRange), " bytes %lld-", &first) == 1) download->mRangeStart = first;
    }
    return bytes;
}

size_t PackageDownload::onBody(char* data, size_t size, size_t count, void* self) {
    auto* download = static_cast<PackageDownload*>(self);
    const size_t bytes = size * count;
    if (!download->mChecked) {
        long status = 0;
        curl_easy_getinfo(download->mCurl, CURLINFO_RESPONSE_CODE, &status);
        download->mChecked = true;
        download->mRefused = !download->answerFits(status);
    }
    if (download->mRefused) return 0;
    return std::fwrite(data, 1, bytes, download->mFile);
}

int PackageDownload::onProgress(void* self, curl_off_t, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto* download = static_cast<PackageDownload*>(self);
    return (*download->mProgress)(static_cast<long long>(downloadNow)) ? 0 : 1;
}
