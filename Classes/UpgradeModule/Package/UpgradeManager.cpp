#include "UpgradeModule/Package/UpgradeManager.h"

#include "UpgradeModule/Package/ArchiveUnpacker.h"
#include "UpgradeModule/Package/PackageDownload.h"
#include "UpgradeModule/Package/UpdateStore.h"
#include "UpgradeModule/Package/UpgradeManagerDelegateProtocol.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/UrlEncode.h"
#include "engine/GameThread.h"
#include "engine/Log.h"

#include <curl/curl.h>
#include <json/json.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

std::atomic<long long> g_UpgradePkgSize{0};
std::atomic<long long> g_localLen{0};

namespace {

size_t appendReply(char* data, size_t size, size_t count, void* out) {
    auto* reply = static_cast<std::string*>(out);
    const size_t bytes = size * count;
    if (reply->size() + bytes > UpgradeManager::kMaxVersionReply) return 0;
    reply->append(data, bytes);
    return bytes;
}

}  // namespace

UpgradeManager* UpgradeManager::create(const char* packageUrl, const char* versionFileUrl, const char* storagePath) {
    auto* manager = new UpgradeManager(packageUrl, versionFileUrl, storagePath);
    manager->init();
    manager->autorelease();
    return manager;
}

UpgradeManager::UpgradeManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath)
    : mStoragePath(storagePath),
      mPackageUrl(packageUrl),
      mVersionFileUrl(versionFileUrl),
      mSelf(std::make_shared<UpgradeManager*>(this)) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    checkStoragePath();
}

UpgradeManager::~UpgradeManager() {
    // Transfers and unpacking poll this and give up; their queued results find no manager.
    mStopping = true;
    if (mDownloadWorker.joinable()) mDownloadWorker.join();
    if (mUnpackWorker.joinable()) mUnpackWorker.join();
}

void UpgradeManager::checkStoragePath() {
    if (!mStoragePath.empty() && mStoragePath.back() != '/') mStoragePath += "/";
}

bool UpgradeManager::checkUpdate() {
    engine::log("++++++++++ [UpgradeManager] checkUpdate, _versionFileUrl = %s ++++++++++", mVersionFileUrl.c_str());
    if (mVersionFileUrl.empty()) return false;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        engine::log("can not init curl in f[checkUpdate]");
        return false;
    }
    std::string reply;
    const std::string url = versionRequestUrl();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    char why[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, why);
    if (mConnectionTimeout != 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(mConnectionTimeout));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kVersionCheckTimeLimit);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (code != CURLE_OK || status != 200) {
        postError(VERSION_CHECK_FAILED);
        engine::log("can not get version file content, error code is %d", static_cast<int>(code));
        if (code == CURLE_OK) {
            engine::log("the version check was answered with HTTP status %ld", status);
        } else {
            // The code alone does not say which server or why (nothing listening, no such host).
            engine::log("the version check at %s failed: %s", mVersionFileUrl.c_str(),
                        why[0] ? why : curl_easy_strerror(code));
        }
        return false;
    }
    post([reply = std::move(reply)](UpgradeManager& manager) {
        if (UpgradeController* controller = manager.controller()) controller->onGetVersionInfo(reply.c_str());
    });
    return true;
}

std::string UpgradeManager::versionRequestUrl() const {
    CLocalData* store = CLocalData::getInstance();
    const std::string current = store->getStringForKeyValue(UpdateStore::kCurrentVersionKey, "");
    const std::string installed = store->getStringForKeyValue(UpdateStore::kInstalledVersionKey, "");
    engine::log("####################### curVer = %s, installVer = %s ########################", current.c_str(),
                installed.c_str());
    Json::Value body(Json::objectValue);
    body["versionId"] = current;
    body["installId"] = installed;
    body["channelId"] = SystemUtils::getChannelId();
    body["mac"] = getIdentifier();
    body["cpAppId"] = SystemUtils::getCpAppId();
    // Encoded, so that a host text holding "&", "#" or a space can't bend the query.
    return mVersionFileUrl + "?data=" + UrlEncode::Encode(reply::compact(body));
}

void UpgradeManager::update(UPGRADE_TYPE type) {
    if (mDownloading.exchange(true)) return;
    if (mVersionFileUrl.empty() || mPackageUrl.empty()) {
        engine::log("no version file url, or no package url");
        mDownloading = false;
        return;
    }
    Run run;
    run.type = type;
    run.newVersion = mNewVersion;
    run.packageUrl = mPackageUrl;
    run.downloadedVersion = CLocalData::getInstance()->getStringForKeyValue(UpdateStore::kDownloadedVersionKey, "");
    run.packagePath = getDownloadPkgFullPath("", type);
    run.connectionTimeout = mConnectionTimeout;
    run.packageSize = g_UpgradePkgSize;
    if (mDownloadWorker.joinable()) mDownloadWorker.join();
    mDownloadWorker = std::thread(&UpgradeManager::t_download, this, std::move(run), engine::AwaitedWork());
}

void UpgradeManager::t_download(Run run, engine::AwaitedWork) {
    const std::string path = run.packagePath;
    std::function<void(UpgradeManager&)> next;
    if (run.downloadedVersion != run.newVersion) {
        if (downLoad(run)) {
            next = [path](UpgradeManager& manager) {
                UpgradeController* controller = manager.controller();
                if (controller != nullptr && controller->onDownloadOver(path)) manager.startUncompress(path);
            };
        }
    } else if (run.type == UPGRADE_RESOURCES || run.type == UPGRADE_PATCH) {
        next = [path](UpgradeManager& manager) { manager.startUncompress(path); };
    } else if (run.type == UPGRADE_FULL) {
        next = [](UpgradeManager& manager) {
            if (UpgradeController* controller = manager.controller()) controller->onFullSuccess();
        };
    }
    // Cleared before the result goes out, so a Retry it offers always starts a run.
    mDownloading = false;
    if (next) post(std::move(next));
}

bool UpgradeManager::downLoad(const Run& run) {
    const long long localLength = GetLocalFileLenth(run.packagePath.c_str());
    g_localLen = localLength;
    engine::log("download: locallen = %ld", static_cast<long>(localLength));
    std::FILE* file = std::fopen(run.packagePath.c_str(), "ab+");
    if (file == nullptr) {
        postError(FILE_CREATE_FAILED);
        engine::log("can not create file %s", run.packagePath.c_str());
        return false;
    }
    engine::log("fseek ret = %d", std::fseek(file, 0, SEEK_END));
    mLastPercent = -1;
    PackageDownload transfer(run.packageUrl, file, localLength, run.connectionTimeout, run.packageSize);
    const PackageDownload::Outcome outcome = transfer.perform([this](long long kept, long long received) {
        g_localLen = kept;
        return reportProgress(received);
    });
    const bool closed = std::fclose(file) == 0;
    if (!outcome.succeeded || !closed) {
        postError(DOWNLOAD_FAILED);
        engine::log("error when download package");
        if (outcome.curlCode != CURLE_OK) engine::log("libcurl result %d", outcome.curlCode);
        return false;
    }
    engine::log("succeed downloading package %s", run.packageUrl.c_str());
    return true;
}

bool UpgradeManager::reportProgress(long long received) {
    if (mStopping) return false;
    const long long total = g_UpgradePkgSize;
    // Without a package size there is no percentage to give.
    if (total <= 0) return true;
    const double share = static_cast<double>(received + g_localLen) / static_cast<double>(total) * 100.0;
    const int percent = static_cast<int>(std::min(share, 1000.0));
    if (mLastPercent.exchange(percent) != percent) {
        post([percent](UpgradeManager& manager) {
            if (manager.mDelegate != nullptr) manager.mDelegate->onProgress(percent);
        });
        engine::log("percent = %d%%", percent);
    }
    return true;
}

void UpgradeManager::startUncompress(const std::string& path) {
    if (mUnpacking.exchange(true)) {
        engine::log("an unpacking is under way; %s is not unpacked twice", path.c_str());
        return;
    }
    if (mUnpackWorker.joinable()) mUnpackWorker.join();
    mUnpackWorker = std::thread(&UpgradeManager::t_uncompress, this, path, engine::AwaitedWork());
}

void UpgradeManager::t_uncompress(std::string path, engine::AwaitedWork) {
    postError(UNZIP_STARTED);
    const bool unpacked = uncompress(path);
    mUnpacking = false;
    if (!unpacked) {
        postError(UNZIP_FAILED);
        return;
    }
    post([path](UpgradeManager& manager) {
        if (UpgradeController* controller = manager.controller()) controller->onUncompressOver(path);
    });
}

bool UpgradeManager::uncompress(const std::string& path) {
    return ArchiveUnpacker(path, mStoragePath, &mStopping).unpack();
}

std::string UpgradeManager::getDownloadPkgFullPath(const std::string& version, UPGRADE_TYPE type) const {
    return mStoragePath + "vardel_upgrade_pkg_" + (version.empty() ? mNewVersion : version) +
           (type == UPGRADE_FULL ? ".apk" : ".zip");
}

long UpgradeManager::isUpgradePkgExist(const std::string& version, UPGRADE_TYPE type) const {
    return GetLocalFileLenth(getDownloadPkgFullPath(version, type).c_str());
}

long UpgradeManager::GetLocalFileLenth(const char* path) {
    struct stat info {};
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<long>(info.st_size);
}

std::string UpgradeManager::getIdentifier() const { return SystemUtils::getMAC(); }

void UpgradeManager::post(std::function<void(UpgradeManager&)> call) {
    std::weak_ptr<UpgradeManager*> weak = mSelf;
    engine::runOnGameThread([weak, call = std::move(call)] {
        if (const std::shared_ptr<UpgradeManager*> self = weak.lock()) call(**self);
    });
}

void UpgradeManager::postError(ErrorCode code) {
    post([code](UpgradeManager& manager) {
        if (manager.mDelegate != nullptr) manager.mDelegate->onError(code);
    });
}

UpgradeController* UpgradeManager::controller() const { return dynamic_cast<UpgradeController*>(mDelegate); }
