#pragma once

#include "UpgradeModule/UpgradeTypes.h"
#include "engine/GameThread.h"
#include "engine/Node.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class UpgradeController;
class UpgradeManagerDelegateProtocol;

// The whole package size from the version reply, and the bytes of the partial package
// found before a download starts (0 once the server starts the package over); the download
// worker reads both for its percentage.
extern std::atomic<long long> g_UpgradePkgSize;
extern std::atomic<long long> g_localLen;

// The network and file work of the hot update: the version check, the package download
// with resume and progress, and unpacking into the update folder. It decides nothing;
// every result goes to its delegate (the update controller) on the game thread.
class UpgradeManager : public engine::Node {
public:
    static UpgradeManager* create(const char* packageUrl, const char* versionFileUrl, const char* storagePath);
    ~UpgradeManager() override;

    // Asks the update service for the current version on the calling (game) thread;
    // false when nothing could be sent or no usable reply came.
    virtual bool checkUpdate();
    // Starts a download run on a worker; ignored while one is in progress.
    virtual void update(UPGRADE_TYPE type);
    using engine::Node::update;

    void setDelegate(UpgradeManagerDelegateProtocol* delegate) { mDelegate = delegate; }
    void setConnectionTimeout(unsigned seconds) { mConnectionTimeout = seconds; }
    void setNewVersion(const char* version) { mNewVersion = version; }
    void setPackageUrl(const char* url) { mPackageUrl = url; }

    // The package file of `version` (the new version when empty): ".apk" for a whole
    // package, ".zip" otherwise.
    std::string getDownloadPkgFullPath(const std::string& version, UPGRADE_TYPE type) const;
    // Bytes of that package file on disk, 0 when there is none.
    long isUpgradePkgExist(const std::string& version, UPGRADE_TYPE type) const;
    static long GetLocalFileLenth(const char* path);
    std::string getIdentifier() const;

    // Longest whole version-check transfer; a slow server must not hold the game thread.
    static constexpr long kVersionCheckTimeLimit = 15;
    // Longest version reply accepted.
    static constexpr size_t kMaxVersionReply = 1 << 20;

private:
    // What a run works on, fixed when it starts so the game thread may change the
    // manager's texts meanwhile.
    struct Run {
        UPGRADE_TYPE type = UPGRADE_NONE;
        std::string newVersion;
        std::string packageUrl;
        std::string downloadedVersion;
        std::string packagePath;
        unsigned connectionTimeout = 0;
        long long packageSize = 0;  // 0 or less when the reply gave none
    };

    UpgradeManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath);
    void checkStoragePath();
    std::string versionRequestUrl() const;

    // The workers hold `awaited` until their result is queued for the game thread.
    void t_download(Run run, engine::AwaitedWork awaited);
    bool downLoad(const Run& run);
    // Game thread: unpacks on a second worker unless an unpacking is under way.
    void startUncompress(const std::string& path);
    void t_uncompress(std::string path, engine::AwaitedWork awaited);
    bool uncompress(const std::string& path);
    bool reportProgress(long long received);

    // Runs `call` on the game thread while this manager lives.
    void post(std::function<void(UpgradeManager&)> call);
    void postError(ErrorCode code);
    UpgradeController* controller() const;

    std::string mStoragePath;
    std::string mNewVersion;
    std::string mPackageUrl;
    std::string mVersionFileUrl;
    unsigned mConnectionTimeout = 0;
    UpgradeManagerDelegateProtocol* mDelegate = nullptr;
    std::atomic<bool> mDownloading{false};
    std::atomic<bool> mUnpacking{false};

    std::atomic<bool> mStopping{false};
    std::atomic<int> mLastPercent{-1};
    // Queued results hold it weakly: a result that arrives after the manager went is dropped.
    std::shared_ptr<UpgradeManager*> mSelf;
    std::thread mDownloadWorker;
    std::thread mUnpackWorker;
};
