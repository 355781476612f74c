#include "UpgradeModule/Package/PackageDownload.h"

#include "engine/Log.h"

#include <unistd.h>

namespace {

// A transfer slower than 1 byte per second for 5 seconds is abandoned.
const long kLowSpeedLimit = 1;
const long kLowSpeedTime = 5;

}  // namespace

PackageDownload::PackageDownload(std::string url, std::FILE* file, long long offset, unsigned connectTimeout,
                                 long long expectedSize)
    : mUrl(std::move(url)),
      mFile(file),
      mOffset(offset),
      mConnectTimeout(connectTimeout),
      mExpectedSize(expectedSize),
      mAnswer(offset),
      mBase(offset) {}

PackageDownload::Outcome PackageDownload::perform(const Progress& progress) {
    Outcome outcome;
    mCurl = curl_easy_init();
    if (mCurl == nullptr) {
        engine::log("can not init curl in f[download]");
        outcome.curlCode = CURLE_FAILED_INIT;
        return outcome;
    }
    mProgress = &progress;
    // A plain range rather than libcurl's resume: libcurl fails a 200 to a resume itself,
    // and that answer is one this transfer can use.
    const std::string range = std::to_string(mOffset) + "-";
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
    if (mOffset > 0) curl_easy_setopt(mCurl, CURLOPT_RANGE, range.c_str());
    if (mConnectTimeout != 0) curl_easy_setopt(mCurl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(mConnectTimeout));

    const CURLcode code = curl_easy_perform(mCurl);
    curl_easy_getinfo(mCurl, CURLINFO_RESPONSE_CODE, &outcome.status);
    curl_easy_cleanup(mCurl);
    mCurl = nullptr;
    mProgress = nullptr;

    outcome.curlCode = code;
    if (mTooLong) {
        engine::log("package answer longer than the announced %lld bytes: the partial file is dropped", mExpectedSize);
        emptyFile();
        return outcome;
    }
    if (code != CURLE_OK) return outcome;
    // A body of no bytes never reached onBody, so the answer is judged here.
    if (!mJudged) accept(outcome.status);
    outcome.alreadyComplete = mUse == PackageAnswer::Use::AlreadyWhole;
    outcome.succeeded = mUse != PackageAnswer::Use::Refuse;
    if (!outcome.succeeded) {
        engine::log("package answer refused: HTTP status %ld, range from %lld, asked from %lld", outcome.status,
                    mAnswer.rangeStart(), mOffset);
    }
    return outcome;
}

void PackageDownload::accept(long status) {
    mJudged = true;
    mUse = mAnswer.judge(status);
    if (mUse != PackageAnswer::Use::StartOver) return;
    engine::log("the package server ignored the range from %lld: the download starts over", mOffset);
    mBase = 0;
    if (!emptyFile()) mUse = PackageAnswer::Use::Refuse;
}

bool PackageDownload::emptyFile() {
    // The file is open for appending, so the next write lands at byte 0.
    if (std::fflush(mFile) == 0 && ::ftruncate(::fileno(mFile), 0) == 0) return true;
    engine::log("can not empty the partial package file");
    return false;
}

size_t PackageDownload::onHeader(char* data, size_t size, size_t count, void* self) {
    const size_t bytes = size * count;
    static_cast<PackageDownload*>(self)->mAnswer.readHeaderLine(std::string(data, bytes));
    return bytes;
}

size_t PackageDownload::onBody(char* data, size_t size, size_t count, void* self) {
    auto* download = static_cast<PackageDownload*>(self);
    const size_t bytes = size * count;
    if (!download->mJudged) {
        long status = 0;
        curl_easy_getinfo(download->mCurl, CURLINFO_RESPONSE_CODE, &status);
        download->accept(status);
    }
    if (download->mUse == PackageAnswer::Use::Refuse) return 0;
    if (download->mUse == PackageAnswer::Use::AlreadyWhole) return bytes;
    const long long onFile = download->mBase + download->mWritten + static_cast<long long>(bytes);
    if (download->mExpectedSize > 0 && onFile > download->mExpectedSize) {
        download->mTooLong = true;
        return 0;
    }
    const size_t written = std::fwrite(data, 1, bytes, download->mFile);
    download->mWritten += static_cast<long long>(written);
    return written;
}

int PackageDownload::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* download = static_cast<PackageDownload*>(self);
    return (*download->mProgress)(download->mBase, download->mWritten) ? 0 : 1;
}
