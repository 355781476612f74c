#pragma once

#include "UpgradeModule/Package/UpgradeManagerDelegateProtocol.h"
#include "UpgradeModule/tagVersionInfo.h"
#include "Utils/Model/SingleInstance.h"

#include <string>

class IUpgradeView;
class UpgradeManager;

// The single update controller: owns the update folder, reads the version reply,
// chooses the update path (nothing, resources, a patch of the installed package or a
// whole package), verifies what was downloaded, puts unpacked resources first in the
// search paths and hands patches and packages to the host. Game thread only.
class UpgradeController : public UpgradeManagerDelegateProtocol, public SingleInstance<UpgradeController> {
public:
    // Forgets the screen when it is the one set; does nothing when there is no controller.
    static void detachUpgradeView(const IUpgradeView* view);

    ~UpgradeController() override;

    void setUpgradeView(IUpgradeView* view) { m_pUpgradeView = view; }
    UpgradeManager* getUpgradeManager();

    bool checkUpgrade();
    void upgrade();
    void onGetVersionInfo(const char* json);
    // Non-zero when the host takes a patch or whole-package update over.
    int initUpdateStorage();
    bool isPatchReaday();
    std::string getPatchFullPath();
    // Verifies a downloaded package; true asks the manager to unpack it.
    bool onDownloadOver(std::string path);
    void onUncompressOver(std::string path);
    void setSearchPath();
    // Removes everything below the folder; the update folder itself stays.
    void clearDir(const char* path);
    std::string getImageUrl() const { return mImageUrl; }

    void onError(ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    virtual void onFullSuccess();

    // The version reply marks a submission build: no sound, some features hidden.
    bool isSubmit = false;

    // A verified archive that fails to unpack this often is thrown away.
    static constexpr int kUnpackAttempts = 2;

private:
    friend class SingleInstance<UpgradeController>;
    UpgradeController();
    void initDir();
    void choosePath();
    // A reply that leads to a download must name a version fit for file names and an
    // http(s) package address.
    bool isReplyUsable() const;
    void finishAsLatest();
    std::string packagePath();
    bool digestMatches(const std::string& path) const;
    // The package named as verified must still be there and intact, or it is downloaded again.
    void checkDownloadedPackage();
    void forgetDownloadedPackage(const std::string& path);
    void notifyHost(const char* method, const std::string& text);

    IUpgradeView* m_pUpgradeView = nullptr;
    UpgradeManager* mManager = nullptr;
    std::string mStoragePath;
    tagVersionInfo mVersionInfo;
    std::string mImageUrl;
    int mUnpackFailures = 0;
};
