#include "UpgradeModule/Package/UpgradeManager.h"
#include "UpgradeModule/Package/UpgradeManagerDelegateProtocol.h"

#include "../UpdateFlow.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "support/peers/TableFile.h"

#include <algorithm>
#include <random>

using namespace updatetest;
namespace fs = std::filesystem;

namespace {

std::string noise(size_t size, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// The percentages of one download: from its start at 0 up to the first 100.
std::vector<float> downloadPercents(const std::vector<float>& shown) {
    const auto full = std::find(shown.begin(), shown.end(), 100.0f);
    return std::vector<float>(shown.begin(), full == shown.end() ? full : full + 1);
}

Json::Value checkData(const LoopbackUpdateService::Record& record) {
    Json::Value data;
    reply::parse(record.data, data);
    return data;
}

}  // namespace

TEST_F(UpdateFlow, ResourceUpdateLandsInTheUpdateFolderAndShadowsThePackage) {
    setKey(2, "1.0.0");
    setKey(3, "1.0.0");
    tables.writePackageTable(DATA_COMMON_TEXT, screenTextTable("1,from the package\n"));
    writeFile(tables.packageRoot() + "Image/shared.txt", "from the package");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_EQ(files->getStringFromFile("Image/shared.txt"), "from the package");
    ASSERT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "from the package");

    const std::string archive =
        UpdateArchive()
            .file("Resources/Data/" + std::string(DATA_COMMON_TEXT),
                  support::encipherTable(screenTextTable("1,from the update\n"), TableFolder::key()))
            .file("Resources/Image/shared.txt", "from the update")
            .folder("Resources/Empty/")
            .file("Resources/Sound/noise.bin", noise(300 * 1024), true)
            .bytes();
    offer(1, "1.0.1", archive);
    service.queueCheck(200, latestReply());
    startScreen();
    frame();
    ASSERT_TRUE(shown("Pnl_Npc"));
    EXPECT_EQ(text("Lab_Size"), LayerUpgrade::b2km(static_cast<long>(archive.size())));

    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    EXPECT_EQ(codes(), (std::vector<int>{6, 8, 11, 2}));
    const std::vector<float> percents = downloadPercents(this->percents());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100.0f);

    EXPECT_EQ(readFile(updateFolder() + "Resources/Image/shared.txt"), "from the update");
    EXPECT_TRUE(fs::is_directory(updateFolder() + "Resources/Empty"));
    EXPECT_FALSE(fs::exists(packageFile("1.0.1")));
    EXPECT_FALSE(fs::exists(updateFolder() + ".unpacking"));
    EXPECT_EQ(key(3), "1.0.1");
    EXPECT_EQ(key(4), "");
    EXPECT_EQ(files->getSearchPaths().front(), updateFolder() + "Resources/");
    EXPECT_EQ(files->getStringFromFile("Image/shared.txt"), "from the update");
    EXPECT_EQ(DataManager::getInstance()->searchCommonTexdtById(1), "from the update");

    // The re-check asks with the new resource version and is told there is nothing more.
    const auto checks = service.recordsFor(LoopbackUpdateService::kCheckPath);
    ASSERT_EQ(checks.size(), 2u);
    const Json::Value first = checkData(checks[0]);
    EXPECT_EQ(first["versionId"], "1.0.0");
    EXPECT_EQ(first["installId"], "1.0.0");
    EXPECT_EQ(first["channelId"], 1001);
    EXPECT_EQ(first["cpAppId"], "app 7&x");
    EXPECT_EQ(first["mac"], "02:00:00:00:00:01");
    EXPECT_EQ(checkData(checks[1])["versionId"], "1.0.1");
    const auto announced = hostCalls("checkAlreadyDownloaded");
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].args, std::vector<platform::JavaValue>{""});
    EXPECT_EQ(announced[0].object, 7);
}

TEST_F(UpdateFlow, StalledDownloadResumesFromThePartialFileOnRetry) {
    const std::string archive = UpdateArchive().file("Resources/a.bin", noise(2000), true).bytes();
    const std::string path = offer(1, "1.0.2", archive);
    service.queuePackageFault(path, LoopbackUpdateService::Fault::Stall, 300);
    service.queueCheck(200, latestReply());
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(DOWNLOAD_FAILED, 20000));
    EXPECT_TRUE(shown("Pnl_Disconnected"));
    EXPECT_EQ(fs::file_size(packageFile("1.0.2")), 300u);

    logs.clear();
    ASSERT_TRUE(press("Btn_Npc_Retry"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    const auto downloads = service.recordsFor(path);
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[0].range, "");
    EXPECT_EQ(downloads[1].range, "bytes=300-");
    const std::vector<float> shown = percents();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], 0.0f);
    EXPECT_EQ(shown[1], static_cast<float>(static_cast<int>(300.0 / static_cast<double>(archive.size()) * 100.0)));
    EXPECT_EQ(codes(), (std::vector<int>{6, 8, 11, 2}));
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.bin"), noise(2000));
}

namespace {

// A transfer that goes wrong: the failure keeps what arrived and the retry goes on from it.
struct TransferCase {
    const char* name;
    std::function<void(LoopbackUpdateService&, const std::string& path)> arrange;
    long long keptAtMost;  // bytes of the partial file after the failure, at most
    long long keptAtLeast;
};

class TransferFault : public UpdateFlow, public ::testing::WithParamInterface<TransferCase> {};

}  // namespace

TEST_P(TransferFault, OffersRetryAndResumes) {
    const TransferCase& c = GetParam();
    const std::string archive = UpdateArchive().file("Resources/a.bin", noise(4000), true).bytes();
    const std::string path = "/pkg/1.0.3.zip";
    service.queueCheck(200, versionReply(1, "1.0.3", static_cast<long long>(archive.size()), service.url(path),
                                         MD5Checksum::GetMD5OfString(archive)));
    service.queueCheck(200, latestReply());
    c.arrange(service, path);
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(DOWNLOAD_FAILED));
    EXPECT_TRUE(shown("Pnl_Disconnected"));
    const long long kept = static_cast<long long>(fs::file_size(packageFile("1.0.3")));
    EXPECT_LE(kept, c.keptAtMost);
    EXPECT_GE(kept, c.keptAtLeast);
    EXPECT_EQ(key(4), "");

    service.addPackage(path, archive);
    ASSERT_TRUE(press("Btn_Npc_Retry"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    EXPECT_EQ(service.recordsFor(path).back().range, kept > 0 ? "bytes=" + std::to_string(kept) + "-" : "");
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.bin"), noise(4000));
}

INSTANTIATE_TEST_SUITE_P(
    Update, TransferFault,
    ::testing::Values(TransferCase{"ClosedBeforeTheEnd",
                                   [](LoopbackUpdateService& s, const std::string& p) {
                                       s.addPackage(p,
                                                    UpdateArchive().file("Resources/a.bin", noise(4000), true).bytes());
                                       s.queuePackageFault(p, LoopbackUpdateService::Fault::Close, 500);
                                   },
                                   500, 500},
                      TransferCase{"ConnectionReset",
                                   [](LoopbackUpdateService& s, const std::string& p) {
                                       s.addPackage(p,
                                                    UpdateArchive().file("Resources/a.bin", noise(4000), true).bytes());
                                       s.queuePackageFault(p, LoopbackUpdateService::Fault::Reset, 500);
                                   },
                                   500, 0},
                      // An error page is not package bytes: nothing of it reaches the file.
                      TransferCase{"ErrorPage", [](LoopbackUpdateService&, const std::string&) {}, 0, 0}),
    [](const ::testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, PackageAlreadyWholeOnDiskIsVerifiedAfterA416) {
    const std::string archive = UpdateArchive().file("Resources/a.txt", "whole").bytes();
    const std::string path = offer(1, "1.0.4", archive);
    service.queueCheck(200, latestReply());
    writeFile(packageFile("1.0.4"), archive);
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    ASSERT_EQ(service.recordsFor(path).size(), 1u);
    EXPECT_EQ(service.recordsFor(path)[0].range, "bytes=" + std::to_string(archive.size()) + "-");
    EXPECT_EQ(codes(), (std::vector<int>{6, 8, 11, 2}));
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.txt"), "whole");
}

TEST_F(UpdateFlow, ServerIgnoringTheRangeStartsThePackageOver) {
    const std::string archive = UpdateArchive().file("Resources/a.bin", noise(3000), true).bytes();
    const std::string path = offer(1, "1.0.9", archive);
    service.ignoreRanges(path);
    service.queueCheck(200, latestReply());
    // Bytes of some earlier answer: kept, they would spoil the package.
    writeFile(packageFile("1.0.9"), std::string(400, 'x'));
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty() || hasCode(DOWNLOAD_FAILED); }));
    EXPECT_EQ(codes(), (std::vector<int>{6, 8, 11, 2}));
    ASSERT_EQ(service.recordsFor(path).size(), 1u);
    EXPECT_EQ(service.recordsFor(path)[0].range, "bytes=400-");
    EXPECT_TRUE(logs.contains("the package server ignored the range from 400: the download starts over"));
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.bin"), noise(3000));
    // The 400 bytes thrown away no longer count.
    for (const float percent : percents()) EXPECT_LE(percent, 100.0f);
}

TEST_F(UpdateFlow, BodyLongerThanTheAnnouncedSizeFailsAndIsDropped) {
    const std::string archive = UpdateArchive().file("Resources/a.bin", noise(40 * 1024), true).bytes();
    const std::string path = "/pkg/1.0.10.zip";
    const long long announced = static_cast<long long>(archive.size()) / 2;
    service.addPackage(path, archive);
    service.queueCheck(200,
                       versionReply(1, "1.0.10", announced, service.url(path), MD5Checksum::GetMD5OfString(archive)));
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(DOWNLOAD_FAILED));
    EXPECT_TRUE(shown("Pnl_Disconnected"));
    EXPECT_EQ(fs::file_size(packageFile("1.0.10")), 0u);
    EXPECT_FALSE(fs::exists(updateFolder() + "Resources/a.bin"));
}

TEST_F(UpdateFlow, VerifiedPackageIsUnpackedWithoutATransfer) {
    const std::string archive = UpdateArchive().file("Resources/a.txt", "kept").bytes();
    const std::string path = offer(1, "1.0.5", archive);
    service.queueCheck(200, latestReply());
    writeFile(packageFile("1.0.5"), archive);
    setKey(4, "1.0.5");
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    EXPECT_TRUE(service.recordsFor(path).empty());
    EXPECT_EQ(codes(), (std::vector<int>{8, 11, 2}));
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.txt"), "kept");
    EXPECT_EQ(key(4), "");
}

TEST_F(UpdateFlow, PackageNamedAsVerifiedButChangedIsDownloadedAgain) {
    const std::string archive = UpdateArchive().file("Resources/a.txt", "fresh").bytes();
    const std::string path = offer(1, "1.0.6", archive);
    service.queueCheck(200, latestReply());
    writeFile(packageFile("1.0.6"), archive.substr(0, archive.size() / 2));
    setKey(4, "1.0.6");
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    ASSERT_EQ(service.recordsFor(path).size(), 1u);
    EXPECT_EQ(service.recordsFor(path)[0].range, "");
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.txt"), "fresh");
}

namespace {

class DigestFault : public UpdateFlow, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(DigestFault, DeletesThePackageAndOffersRetry) {
    const std::string archive = UpdateArchive().file("Resources/a.txt", "x").bytes();
    const std::string path = "/pkg/1.0.7.zip";
    service.addPackage(path, archive);
    std::string digest = GetParam();
    if (digest == "UPPER") {
        digest = MD5Checksum::GetMD5OfString(archive);
        std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
    }
    service.queueCheck(200,
                       versionReply(1, "1.0.7", static_cast<long long>(archive.size()), service.url(path), digest));
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(PACKAGE_DIGEST_WRONG));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(codes(), (std::vector<int>{6, 7}));
    EXPECT_TRUE(shown("Pnl_Disconnected"));
    EXPECT_FALSE(fs::exists(packageFile("1.0.7")));
    EXPECT_FALSE(fs::exists(updateFolder() + "Resources/a.txt"));
    EXPECT_EQ(key(4), "");
}

INSTANTIATE_TEST_SUITE_P(Update, DigestFault,
                         ::testing::Values("", "not-a-digest", "00000000000000000000000000000000",
                                           // The right digest in capitals is not the digest given.
                                           "UPPER"));

TEST_F(UpdateFlow, UnknownPackageSizeGivesNoPercentage) {
    const std::string archive = UpdateArchive().file("Resources/a.bin", noise(100 * 1024), true).bytes();
    const std::string path = "/pkg/1.0.8.zip";
    service.addPackage(path, archive);
    service.queueCheck(200, versionReply(1, "1.0.8", 0, service.url(path), MD5Checksum::GetMD5OfString(archive)));
    service.queueCheck(200, latestReply());
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return !owner.frames.empty(); }));
    for (const float percent : percents()) EXPECT_EQ(percent, 0.0f);
    EXPECT_EQ(readFile(updateFolder() + "Resources/a.bin"), noise(100 * 1024));
}

namespace {

// An archive the update must not unpack: nothing of it may appear, inside the update
// folder or out of it, and the player keeps Retry and Exit.
struct RefusedArchiveCase {
    const char* name;
    std::string archive;
};

class RefusedArchive : public UpdateFlow, public ::testing::WithParamInterface<RefusedArchiveCase> {};

std::string damagedSecondEntry() {
    const std::string archive = UpdateArchive()
                                    .file("Resources/first.txt", "first")
                                    .file("Resources/second.txt", "SECOND-ENTRY-PAYLOAD", true)
                                    .bytes();
    return UpdateArchive::withBytesReplaced(archive, "SECOND-ENTRY-PAYLOAD", "SECOND-ENTRY-PAYLOAX");
}

}  // namespace

TEST_P(RefusedArchive, WritesNothingAndThrowsTheArchiveAwayOnTheSecondFailure) {
    const std::string path = offer(1, "1.1.0", GetParam().archive);
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(UNZIP_FAILED));
    frame();
    EXPECT_TRUE(shown("Pnl_Disconnected"));
    EXPECT_FALSE(fs::exists(updateFolder() + "Resources/first.txt"));
    EXPECT_FALSE(fs::exists(updateFolder() + ".unpacking"));
    EXPECT_FALSE(fs::exists(tables.writablePath() + "Kestu/Vardel/escaped.txt"));
    EXPECT_FALSE(fs::exists("/tmp/vardel-escaped.txt"));
    EXPECT_EQ(key(3), "");
    // Verified once, so the first retry unpacks again without a transfer ...
    EXPECT_EQ(key(4), "1.1.0");
    logs.clear();
    ASSERT_TRUE(press("Btn_Npc_Retry"));
    ASSERT_TRUE(waitForCode(UNZIP_FAILED));
    frame();
    EXPECT_EQ(service.recordsFor(path).size(), 1u);
    // ... and a second failure drops it, so the next retry downloads it afresh.
    EXPECT_FALSE(fs::exists(packageFile("1.1.0")));
    EXPECT_EQ(key(4), "");
    EXPECT_TRUE(shown("Pnl_Disconnected"));
}

INSTANTIATE_TEST_SUITE_P(
    Update, RefusedArchive,
    ::testing::Values(
        RefusedArchiveCase{"EntryClimbingOut",
                           UpdateArchive().file("Resources/first.txt", "first").file("../escaped.txt", "x").bytes()},
        RefusedArchiveCase{
            "AbsoluteEntry",
            UpdateArchive().file("Resources/first.txt", "first").file("/tmp/vardel-escaped.txt", "x").bytes()},
        RefusedArchiveCase{"DamagedSecondEntry", damagedSecondEntry()},
        RefusedArchiveCase{"ExpandsPastItsBound", UpdateArchive()
                                                      .file("Resources/first.txt", "first")
                                                      .file("Resources/zeros.bin", std::string(4 << 20, '\0'))
                                                      .bytes()}),
    [](const ::testing::TestParamInfo<RefusedArchiveCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, PartlyDownloadedPatchContinuesWhereItStopped) {
    setKey(2, "1.0.0");
    const std::string archive = UpdateArchive().file("vardel_1.0.0_1.3.0.patch", noise(3000), true).bytes();
    const std::string path = offer(2, "1.3.0", archive);
    writeFile(packageFile("1.3.0"), archive.substr(0, 400));
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_Continue"));
    EXPECT_TRUE(shown("Pnl_Progress"));
    ASSERT_TRUE(waitForCode(PATCH_READY));
    ASSERT_EQ(service.recordsFor(path).size(), 1u);
    EXPECT_EQ(service.recordsFor(path)[0].range, "bytes=400-");
    EXPECT_EQ(readFile(updateFolder() + "vardel_1.0.0_1.3.0.patch"), noise(3000));
    EXPECT_EQ(hostCalls("OnPatchFileDownloadFinished").size(), 1u);
}

TEST_F(UpdateFlow, PackageFileThatCannotBeWrittenOffersRetry) {
    offer(1, "1.4.0", UpdateArchive().file("Resources/a.txt", "a").bytes());
    fs::create_directories(packageFile("1.4.0"));
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(FILE_CREATE_FAILED));
    frame();
    EXPECT_EQ(text("Lab_State"), "t20036");
    EXPECT_TRUE(shown("Pnl_Disconnected"));
    EXPECT_TRUE(shown("Btn_Npc_No"));
}

TEST_F(UpdateFlow, AnUpdateAskedWhileOneRunsIsIgnored) {
    const std::string archive = UpdateArchive().file("Resources/a.bin", noise(2000), true).bytes();
    const std::string path = offer(1, "1.5.0", archive);
    // The first answer stalls after a few bytes until the transfer gives up on it.
    service.queuePackageFault(path, LoopbackUpdateService::Fault::Stall, 300);
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(runUntil([&] { return service.recordsFor(path).size() == 1; }));
    UpgradeController::getInstance()->getUpgradeManager()->update(UPGRADE_RESOURCES);
    ASSERT_TRUE(waitForCode(DOWNLOAD_FAILED, 20000));
    runFrames(500);
    EXPECT_EQ(service.recordsFor(path).size(), 1u);
    EXPECT_EQ(codes(), (std::vector<int>{4}));
}

TEST_F(UpdateFlow, VerifiedWholePackageIsHandedOverWithoutATransfer) {
    const std::string package = "PK-not-really-an-apk";
    const std::string path = offer(3, "2.1.0", package);
    writeFile(packageFile("2.1.0", ".apk"), package);
    setKey(4, "2.1.0");
    startScreen();
    frame();
    answerPopup(CustomRetType::Ok);
    ASSERT_TRUE(waitForCode(FULL_PACKAGE_READY));
    EXPECT_TRUE(service.recordsFor(path).empty());
    EXPECT_EQ(codes(), (std::vector<int>{10}));
    const auto handed = hostCalls("onFullApkDownloadFinished");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].args, std::vector<platform::JavaValue>{packageFile("2.1.0", ".apk")});
}

namespace {

class RecordingDelegate : public UpgradeManagerDelegateProtocol {
public:
    void onError(ErrorCode code) override { heard.push_back(static_cast<int>(code)); }
    void onProgress(int percent) override { heard.push_back(1000 + percent); }
    std::vector<int> heard;
};

}  // namespace

TEST_F(UpdateFlow, WithoutAPackageAddressAnUpdateOnlyLogs) {
    RecordingDelegate delegate;
    UpgradeManager* manager =
        UpgradeManager::create("", service.url(LoopbackUpdateService::kCheckPath).c_str(), updateFolder().c_str());
    manager->retain();
    manager->setDelegate(&delegate);
    manager->setNewVersion("1.6.0");
    // Twice: the first leaves no run behind that would swallow the second.
    for (int i = 0; i < 2; ++i) {
        manager->update(UPGRADE_RESOURCES);
        runFrames(100);
    }
    EXPECT_EQ(logs.count("no version file url, or no package url"), 2u);
    EXPECT_TRUE(delegate.heard.empty());
    EXPECT_TRUE(service.records().empty());
    manager->release();
}
