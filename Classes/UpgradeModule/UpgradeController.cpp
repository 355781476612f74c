#include "UpgradeModule/UpgradeController.h"

#include "ToolModule/CustomPop.h"
#include "UpgradeModule/IUpgradeView.h"
#include "UpgradeModule/Package/UpdateNames.h"
#include "UpgradeModule/Package/UpdateStore.h"
#include "UpgradeModule/Package/UpgradeManager.h"
#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"
#include "platform/LeadingInteger.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

const char* const kActivity = SystemUtils::kActivityClass;
const char* const kLogTag = "UpgradeController.cpp";
const char* const kTextArgument = "(Ljava/lang/String;)V";
const unsigned kConnectionTimeout = 10;
const size_t kDigestLength = 32;

std::string storedText(int key) { return CLocalData::getInstance()->getStringForKeyValue(key, ""); }

std::optional<int64_t> javaActivity() {
    const std::optional<platform::JavaValue> activity =
        platform::JavaSide::getInstance()->callStatic(kActivity, "getJavaActivity", "()Ljava/lang/Object;");
    if (!activity || !activity->isObject()) return std::nullopt;
    return activity->objectId();
}

}  // namespace

void UpgradeController::detachUpgradeView(const IUpgradeView* view) {
    UpgradeController* controller = existingInstance();
    if (controller != nullptr && controller->m_pUpgradeView == view) controller->m_pUpgradeView = nullptr;
}

UpgradeController::UpgradeController() { initDir(); }

UpgradeController::~UpgradeController() {
    if (mManager != nullptr) {
        mManager->setDelegate(nullptr);
        mManager->release();
    }
}

void UpgradeController::initDir() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    mStoragePath = writable + UpdateStore::kFolder;
    engine::log("downloadPath: %s", mStoragePath.c_str());
    std::vector<std::string> names;
    StringFormat::parseCsvStringVec(UpdateStore::kFolder, names, '/');
    std::string path = writable;
    for (size_t i = 0; i < names.size(); ++i) {
        path += names[i];
        if (!files->isDirectoryExist(path)) {
            const int status = files->createDirectory(path) ? 0 : -1;
            engine::log("mkdir[%d], status = [%d]: %s", static_cast<int>(i), status, path.c_str());
        }
        engine::log("mkdir[%d] done", static_cast<int>(i));
        path += "/";
    }
}

UpgradeManager* UpgradeController::getUpgradeManager() {
    if (mManager == nullptr) {
        mManager = UpgradeManager::create("", SystemUtils::getVERSION_INFO_URL().c_str(), mStoragePath.c_str());
        mManager->setDelegate(this);
        mManager->setConnectionTimeout(kConnectionTimeout);
        mManager->retain();
    }
    return mManager;
}

bool UpgradeController::checkUpgrade() {
    engine::log("++++++++++ [UpgradeController] checkUpgrade ++++++++++");
    platform::JavaSide* java = platform::JavaSide::getInstance();
    const std::optional<int64_t> activity = javaActivity();
    if (activity && java->findMethod(kActivity, "checkAlreadyDownloaded", kTextArgument)) {
        java->callMethod(*activity, kActivity, "checkAlreadyDownloaded", kTextArgument, {""});
    }
    getUpgradeManager()->checkUpdate();
    return true;
}

void UpgradeController::onGetVersionInfo(const char* json) {
    Json::Value root;
    if (json == nullptr || !reply::parse(json, root) || !root.isObject() || !reply::has(root, "result")) {
        const std::string text = json != nullptr ? json : "";
        engine::log("the version reply is not one: %s", UpdateNames::printable(text.substr(0, 200)).c_str());
        onError(VERSION_CHECK_FAILED);
        return;
    }
    const Json::Value& data = reply::object(root, "data");
    isSubmit = reply::toInt(data, "isSubmit", 0) != 0;
    SoundUtils::getInstance()->setSubmissionBuild(isSubmit);
    mImageUrl = reply::toString(data, "imagesUrl");
    if (!reply::toBool(root, "result", false)) {
        CustomPop::show(
            reply::toString(root, "msg"), [](engine::Ref*, CustomRetType) { SystemUtils::quitGame(); },
            CustomPopType::Ok);
        return;
    }
    const std::string previousVersion = mVersionInfo.newVersion;
    mVersionInfo.clear();
    mVersionInfo.type = reply::toInt(data, "publishTyp", UPGRADE_NONE);
    mVersionInfo.publish = reply::toBool(data, "publish", true);
    mVersionInfo.newVersion = reply::toString(data, "newVersion");
    mVersionInfo.packSize = std::max(0LL, reply::toInt64(data, "packSize", 0));
    mVersionInfo.download = reply::toString(data, "download");
    mVersionInfo.diffMD5 = reply::toString(data, "diffMD5");
    mVersionInfo.installMD5 = reply::toString(data, "installMD5");
    g_UpgradePkgSize = mVersionInfo.packSize;
    if (mVersionInfo.newVersion != previousVersion) mUnpackFailures = 0;
    choosePath();
}

void UpgradeController::choosePath() {
    const int type = mVersionInfo.type;
    if ((type == UPGRADE_PATCH || type == UPGRADE_FULL) && initUpdateStorage() != 0) return;
    if (type == UPGRADE_NONE || isSubmit) {
        finishAsLatest();
        return;
    }
    if (!isReplyUsable()) {
        onError(VERSION_CHECK_FAILED);
        return;
    }
    IUpgradeView* view = m_pUpgradeView;
    if (type == UPGRADE_FULL) {
        if (view != nullptr) view->onFullUpgrade();
    } else if (type == UPGRADE_PATCH && isPatchReaday()) {
        onSuccess();
    } else if (!mVersionInfo.publish) {
        // Nothing is offered and nothing is there to hand over: carry on with what is installed.
        finishAsLatest();
    } else if (view != nullptr) {
        const long size = static_cast<long>(mVersionInfo.packSize);
        const long present =
            type == UPGRADE_PATCH ? getUpgradeManager()->isUpgradePkgExist(mVersionInfo.newVersion, UPGRADE_PATCH) : 0;
        if (present > 0) {
            view->onDownloadUnfinished(std::max(0L, size - present));
        } else {
            view->onForceUpgrade(size);
        }
    }
}

bool UpgradeController::isReplyUsable() const {
    const int type = mVersionInfo.type;
    if (type != UPGRADE_RESOURCES && type != UPGRADE_PATCH && type != UPGRADE_FULL) {
        engine::log("refusing the version reply: unknown update type %d", type);
        return false;
    }
    if (!UpdateNames::isSafeVersion(mVersionInfo.newVersion)) {
        engine::log("refusing the version reply: the version \"%s\" can't name a file",
                    UpdateNames::printable(mVersionInfo.newVersion.substr(0, 80)).c_str());
        return false;
    }
    const bool offersDownload = type == UPGRADE_FULL || mVersionInfo.publish;
    if (offersDownload && !UpdateNames::isFetchableUrl(mVersionInfo.download)) {
        engine::log("refusing the version reply: the package address is not http or https");
        return false;
    }
    return true;
}

void UpgradeController::finishAsLatest() {
    onError(ALREADY_LATEST);
    setSearchPath();
}

int UpgradeController::initUpdateStorage() {
    const std::optional<std::string> answer =
        platform::callStaticString(kActivity, "initUpdateStoragePath", "()Ljava/lang/String;");
    engine::log("++++++++++ cpp: initUpdateStorage[s] = %s ", answer ? answer->c_str() : "");
    // A host without the method leaves the update to the game.
    const int result = answer ? platform::leadingDecimalInteger(*answer) : 0;
    engine::log("++++++++++ cpp: initUpdateStorage[i] = %d ", result);
    return result;
}

void UpgradeController::upgrade() {
    checkDownloadedPackage();
    UpgradeManager* manager = getUpgradeManager();
    manager->setNewVersion(mVersionInfo.newVersion.c_str());
    manager->setPackageUrl(mVersionInfo.download.c_str());
    manager->update(static_cast<UPGRADE_TYPE>(mVersionInfo.type));
    onProgress(0);
}

std::string UpgradeController::getPatchFullPath() {
    return mStoragePath + "vardel_" + storedText(UpdateStore::kInstalledVersionKey) + "_" + mVersionInfo.newVersion +
           ".patch";
}

bool UpgradeController::isPatchReaday() { return engine::FileUtils::getInstance()->isFileExist(getPatchFullPath()); }

std::string UpgradeController::packagePath() {
    return getUpgradeManager()->getDownloadPkgFullPath(mVersionInfo.newVersion,
                                                       static_cast<UPGRADE_TYPE>(mVersionInfo.type));
}

bool UpgradeController::digestMatches(const std::string& path) const {
    // An unreadable file has no digest, and a reply without one can't vouch for anything.
    const std::string actual = MD5Checksum::GetMD5(path);
    return actual.size() == kDigestLength && actual == mVersionInfo.diffMD5;
}

void UpgradeController::checkDownloadedPackage() {
    if (mVersionInfo.newVersion.empty() || storedText(UpdateStore::kDownloadedVersionKey) != mVersionInfo.newVersion) {
        return;
    }
    const std::string path = packagePath();
    if (digestMatches(path)) return;
    engine::log("the verified package %s is missing or changed; it is downloaded again", path.c_str());
    forgetDownloadedPackage(path);
}

void UpgradeController::forgetDownloadedPackage(const std::string& path) {
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        engine::log("can not remove downloaded zip file %s", path.c_str());
    }
    CLocalData::getInstance()->setStringForKeyValue(UpdateStore::kDownloadedVersionKey, "");
}

bool UpgradeController::onDownloadOver(std::string path) {
    engine::log("++++++++++ onDownloadOver ++++++++++");
    ENGINE_ASSERT(m_pUpgradeView != nullptr, "m_pUpgradeView != nullptr");
    onError(CHECKING_PACKAGE);
    if (!digestMatches(path)) {
        onError(PACKAGE_DIGEST_WRONG);
        forgetDownloadedPackage(path);
        return false;
    }
    CLocalData::getInstance()->setStringForKeyValue(UpdateStore::kDownloadedVersionKey, mVersionInfo.newVersion);
    if (mVersionInfo.type == UPGRADE_FULL) {
        onFullSuccess();
        return false;
    }
    return true;
}

void UpgradeController::onUncompressOver(std::string path) {
    mUnpackFailures = 0;
    CLocalData* store = CLocalData::getInstance();
    if (mVersionInfo.type == UPGRADE_RESOURCES) {
        store->setStringForKeyValue(UpdateStore::kCurrentVersionKey, mVersionInfo.newVersion);
    }
    store->setStringForKeyValue(UpdateStore::kDownloadedVersionKey, "");
    setSearchPath();
    engine::FileUtils::getInstance()->purgeCachedEntries();
    DataManager::getInstance()->resetAll();
    if (std::remove(path.c_str()) != 0) engine::log("can not remove downloaded zip file %s", path.c_str());
    onSuccess();
}

void UpgradeController::setSearchPath() {
    engine::FileUtils::getInstance()->addSearchPath(mStoragePath + "Resources/", true);
}

void UpgradeController::clearDir(const char* path) {
    struct stat info {};
    if (path == nullptr || ::lstat(path, &info) != 0) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = path;
    const bool folderKept = folder == mStoragePath;
    bool removed = true;
    if (S_ISDIR(info.st_mode)) {
        // The update folder itself stays; what it holds goes, links removed, never followed.
        removed = folderKept ? files->emptyDirectory(folder) : files->removeDirectory(folder);
    } else if (!folderKept) {
        removed = files->removeFile(folder);
    }
    if (!removed) engine::log("can not remove %s", path);
    if (folderKept) {
        CLocalData::getInstance()->setStringForKeyValue(UpdateStore::kDownloadedVersionKey, "");
        files->purgeCachedEntries();
    }
}

void UpgradeController::onSuccess() {
    engine::log("[onSuccess] normal upgrade download finished");
    ENGINE_ASSERT(m_pUpgradeView != nullptr, "m_pUpgradeView != nullptr");
    if (mVersionInfo.type == UPGRADE_RESOURCES) {
        onError(RESOURCES_UPDATED);
    } else if (mVersionInfo.type == UPGRADE_PATCH) {
        if (!isPatchReaday()) {
            engine::log("the archive held no patch %s", getPatchFullPath().c_str());
            onError(UNZIP_FAILED);
            return;
        }
        onError(PATCH_READY);
        notifyHost("OnPatchFileDownloadFinished", getPatchFullPath() + "|" + mVersionInfo.installMD5);
    }
}

void UpgradeController::onFullSuccess() {
    engine::log("[onFullSuccess] full upgrade download finished");
    ENGINE_ASSERT(m_pUpgradeView != nullptr, "m_pUpgradeView != nullptr");
    if (mVersionInfo.type != UPGRADE_FULL) return;
    onError(FULL_PACKAGE_READY);
    notifyHost("onFullApkDownloadFinished", packagePath());
}

void UpgradeController::notifyHost(const char* method, const std::string& text) {
    platform::JavaSide* java = platform::JavaSide::getInstance();
    const std::optional<int64_t> activity = javaActivity();
    engine::logTag(kLogTag, "cpp upgrade android, FOUND_1");
    if (!activity || !java->findMethod(kActivity, method, kTextArgument)) return;
    engine::logTag(kLogTag, "cpp upgrade android, FOUND_2");
    java->callMethod(*activity, kActivity, method, kTextArgument, {text});
}

void UpgradeController::onError(ErrorCode code) {
    ENGINE_ASSERT(nullptr != m_pUpgradeView, "nullptr != m_pUpgradeView");
    if (m_pUpgradeView != nullptr) m_pUpgradeView->onError(code);
    if (code == ALREADY_LATEST &&
        storedText(UpdateStore::kCurrentVersionKey) == storedText(UpdateStore::kInstalledVersionKey)) {
        clearDir(mStoragePath.c_str());
    }
    if (code == UNZIP_FAILED && ++mUnpackFailures >= kUnpackAttempts) {
        mUnpackFailures = 0;
        forgetDownloadedPackage(packagePath());
    }
}

void UpgradeController::onProgress(int percent) {
    if (percent >= 0 && percent <= 100 && m_pUpgradeView != nullptr) {
        m_pUpgradeView->onProgress(static_cast<float>(percent));
    }
}
