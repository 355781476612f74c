#include "UpgradeModule/UpgradeController.h"

#include "UpdateFlow.h"
#include "Utils/Text/JsonReader.h"

using namespace updatetest;
namespace fs = std::filesystem;

namespace {

// Where one version reply leads, before anything is downloaded.
struct ReplyCase {
    const char* name;
    int status;  // 0: the connection closes before any answer
    std::string reply;
    std::function<void(UpdateFlow&)> arrange;  // may be empty
    std::vector<int> codes;
    const char* panel;  // the prompt on screen, or null
    const char* popup;  // the pop-up's text, or null
    bool handsBack;
    const char* sizeText = nullptr;
    long remaining = -1;  // what the screen is told an unfinished download still needs; -1: not told
};

// Stands between the controller and the screen and keeps what it tells the screen of an
// unfinished download (the screen does not show it).
class UnfinishedTap : public IUpgradeView {
public:
    explicit UnfinishedTap(IUpgradeView* screen) : mScreen(screen) {
        UpgradeController::getInstance()->setUpgradeView(this);
    }
    ~UnfinishedTap() { UpgradeController::detachUpgradeView(this); }
    void onError(ErrorCode code) override { mScreen->onError(code); }
    void onProgress(float percent) override { mScreen->onProgress(percent); }
    void onForceUpgrade(long size) override { mScreen->onForceUpgrade(size); }
    void onDownloadUnfinished(long remaining) override {
        remainings.push_back(remaining);
        mScreen->onDownloadUnfinished(remaining);
    }
    void onFullUpgrade() override { mScreen->onFullUpgrade(); }

    std::vector<long> remainings;

private:
    IUpgradeView* mScreen;
};

class VersionReply : public UpdateFlow, public ::testing::WithParamInterface<ReplyCase> {};

const std::string kUrl = "http://127.0.0.1:1/pkg.zip";
const std::string kDigest = "0123456789abcdef0123456789abcdef";

std::string submissionReply() {
    Json::Value root;
    reply::parse(versionReply(1, "1.0.1", 5000, kUrl, kDigest), root);
    root["data"]["isSubmit"] = 1;
    return Json::writeString(Json::StreamWriterBuilder(), root);
}

}  // namespace

TEST_P(VersionReply, LeadsToItsPath) {
    const ReplyCase& c = GetParam();
    if (c.status == 0) {
        service.queueCheckClose();
    } else {
        service.queueCheck(c.status, c.reply);
    }
    if (c.arrange) c.arrange(*this);
    startScreen();
    LayerUpgrade* screen = nullptr;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* found = dynamic_cast<LayerUpgrade*>(child)) screen = found;
    }
    ASSERT_NE(screen, nullptr);
    UnfinishedTap tap(screen);
    // The check blocks the game thread; its reply is handled in the next frame.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(codes(), c.codes);
    for (const char* panel : {"Pnl_Npc", "Pnl_Npc_1", "Pnl_Npc_2", "Pnl_Disconnected"}) {
        EXPECT_EQ(shown(panel), c.panel != nullptr && std::string(c.panel) == panel) << panel;
    }
    if (c.popup != nullptr) {
        ASSERT_EQ(popups().size(), 1u);
        EXPECT_EQ(popups()[0]->getText(), c.popup);
    } else {
        EXPECT_TRUE(popups().empty());
    }
    EXPECT_EQ(owner.frames.size(), c.handsBack ? 1u : 0u);
    if (c.sizeText != nullptr) {
        EXPECT_EQ(text("Lab_Size"), c.sizeText);
    }
    EXPECT_EQ(tap.remainings, c.remaining < 0 ? std::vector<long>{} : std::vector<long>{c.remaining});
    // Nothing here downloads.
    EXPECT_EQ(service.records().size(), service.recordsFor(LoopbackUpdateService::kCheckPath).size());
}

INSTANTIATE_TEST_SUITE_P(
    Update, VersionReply,
    ::testing::Values(
        ReplyCase{"UpToDate", 200, latestReply(), nullptr, {2}, nullptr, nullptr, true},
        ReplyCase{"SubmissionBuildOffersNothing", 200, submissionReply(), nullptr, {2}, nullptr, nullptr, true},
        ReplyCase{"ResourcesNotPublishedCountAsLatest",
                  200,
                  versionReply(1, "1.0.1", 5000, kUrl, kDigest, false),
                  nullptr,
                  {2},
                  nullptr,
                  nullptr,
                  true},
        ReplyCase{"UnpublishedPatchWithoutAPatchFileCountsAsLatest",
                  200,
                  versionReply(2, "1.0.1", 5000, kUrl, kDigest, false),
                  nullptr,
                  {2},
                  nullptr,
                  nullptr,
                  true},
        ReplyCase{"ResourcesOfferedWithTheirSize",
                  200,
                  versionReply(1, "1.0.1", 1536 * 1024, kUrl, kDigest),
                  nullptr,
                  {},
                  "Pnl_Npc",
                  nullptr,
                  false,
                  "1.5M"},
        ReplyCase{"PartlyDownloadedPatchOffersToContinue",
                  200,
                  versionReply(2, "1.0.1", 1000, kUrl, kDigest),
                  [](UpdateFlow& flow) { writeFile(flow.packageFile("1.0.1"), std::string(400, 'p')); },
                  {},
                  "Pnl_Npc_2",
                  nullptr,
                  false,
                  nullptr,
                  600},
        ReplyCase{"WholePackageAsksFirst",
                  200,
                  versionReply(3, "2.0.0", 9000, kUrl, kDigest),
                  nullptr,
                  {},
                  nullptr,
                  "t20047",
                  false},
        ReplyCase{"HostTakesThePatchOver",
                  200,
                  versionReply(2, "1.0.1", 1000, kUrl, kDigest),
                  [](UpdateFlow&) {
                      platform::JavaSide::getInstance()->setStaticMethod(
                          kActivity, "initUpdateStoragePath", "()Ljava/lang/String;",
                          [](const std::vector<platform::JavaValue>&) { return platform::JavaValue("1"); });
                  },
                  {},
                  nullptr,
                  nullptr,
                  false},
        ReplyCase{"UnknownTypeIsAnError",
                  200,
                  versionReply(7, "1.0.1", 1000, kUrl, kDigest),
                  nullptr,
                  {1},
                  "Pnl_Npc_1",
                  nullptr,
                  false},
        ReplyCase{"VersionThatCannotNameAFileIsRefused",
                  200,
                  versionReply(1, "../../x", 1000, kUrl, kDigest),
                  nullptr,
                  {1},
                  "Pnl_Npc_1",
                  nullptr,
                  false},
        ReplyCase{"PackageAddressThatIsNotHttpIsRefused",
                  200,
                  versionReply(1, "1.0.1", 1000, "file:///etc/passwd", kDigest),
                  nullptr,
                  {1},
                  "Pnl_Npc_1",
                  nullptr,
                  false},
        ReplyCase{"GarbageReply", 200, "<html>busy</html>", nullptr, {1}, "Pnl_Npc_1", nullptr, false},
        ReplyCase{"ServerError", 500, latestReply(), nullptr, {1}, "Pnl_Npc_1", nullptr, false},
        ReplyCase{"ConnectionClosedWithoutAnswer", 0, "", nullptr, {1}, "Pnl_Npc_1", nullptr, false},
        ReplyCase{"RefusedConnection",
                  200,
                  latestReply(),
                  [](UpdateFlow&) {
                      platform::JavaSide::getInstance()->setStaticMethod(
                          kActivity, "getCentralServer", "()Ljava/lang/String;",
                          [](const std::vector<platform::JavaValue>&) { return platform::JavaValue("127.0.0.1:1"); });
                  },
                  {1},
                  "Pnl_Npc_1",
                  nullptr,
                  false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, RefusedCheckShowsItsMessageAndAnyButtonQuits) {
    Json::Value root;
    reply::parse(versionReply(1, "1.0.1", 10, kUrl, kDigest), root);
    root["result"] = false;
    root["msg"] = "Closed for maintenance";
    root["data"]["isSubmit"] = 1;
    root["data"]["imagesUrl"] = "http://images.example/refused/";
    service.queueCheck(200, Json::writeString(Json::StreamWriterBuilder(), root));
    startScreen();
    frame();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getText(), "Closed for maintenance");
    // The reply's facts are taken before the message shows.
    EXPECT_TRUE(UpgradeController::getInstance()->isSubmit);
    EXPECT_TRUE(SoundUtils::getInstance()->isSubmissionBuild());
    EXPECT_EQ(UpgradeController::getInstance()->getImageUrl(), "http://images.example/refused/");
    answerPopup(CustomRetType::Close);
    frame();
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_TRUE(codes().empty());
}

TEST_F(UpdateFlow, WaitChecksAgainOnTheNextFrame) {
    service.queueCheck(200, "garbage");
    service.queueCheck(200, latestReply());
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_Wait"));
    EXPECT_TRUE(shown("Lab_Checking"));
    EXPECT_FALSE(shown("Pnl_Npc_1"));
    EXPECT_EQ(service.recordsFor(LoopbackUpdateService::kCheckPath).size(), 1u);
    frame();
    EXPECT_EQ(service.recordsFor(LoopbackUpdateService::kCheckPath).size(), 2u);
    frame();
    frame();
    EXPECT_EQ(codes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(owner.frames.size(), 1u);
}

TEST_F(UpdateFlow, UpToDateHandsBackNextFrameAndEmptiesTheFolderOnlyForTheInstalledResources) {
    struct Case {
        const char* installed;
        const char* current;
        bool emptied;
    };
    const Case cases[] = {{"", "", true}, {"1.0.0", "1.0.0", true}, {"1.0.0", "1.0.2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " / " + c.current);
        freshEngine();
        UpgradeController::destroyInstance();
        owner.frames.clear();
        setKey(2, c.installed);
        setKey(3, c.current);
        setKey(4, "1.0.9");
        writeFile(updateFolder() + "Resources/Image/a.png", "updated picture");
        writeFile(updateFolder() + "vardel_upgrade_pkg_1.0.9.zip", "archive");
        service.queueCheck(200, latestReply());
        startScreen();
        frame();
        EXPECT_TRUE(owner.frames.empty());
        EXPECT_TRUE(fs::is_directory(updateFolder()));
        EXPECT_EQ(fs::exists(updateFolder() + "Resources/Image/a.png"), !c.emptied);
        EXPECT_EQ(fs::is_empty(updateFolder()), c.emptied);
        EXPECT_EQ(key(4), c.emptied ? "" : "1.0.9");
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), updateFolder() + "Resources/");
        frame();
        ASSERT_EQ(owner.frames.size(), 1u);
        EXPECT_EQ(owner.messages[0], "");
        EXPECT_EQ(findOrNull("Lab_Checking"), nullptr);  // the screen has gone
    }
}

TEST_F(UpdateFlow, PatchInTheArchiveGoesToTheHostWithItsDigest) {
    setKey(2, "1.0.0");
    offer(2, "1.0.1", UpdateArchive().file("vardel_1.0.0_1.0.1.patch", "BSDIFF40...").bytes());
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(PATCH_READY));
    EXPECT_EQ(codes(), (std::vector<int>{6, 8, 9}));
    const auto handed = hostCalls("OnPatchFileDownloadFinished");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].object, 7);
    EXPECT_EQ(handed[0].args, std::vector<platform::JavaValue>{
                                  updateFolder() + "vardel_1.0.0_1.0.1.patch|feedfacefeedfacefeedfacefeedface"});
    EXPECT_EQ(readFile(updateFolder() + "vardel_1.0.0_1.0.1.patch"), "BSDIFF40...");
    EXPECT_TRUE(logs.contains("cpp upgrade android, FOUND_2"));

    // The next start finds the patch in place and hands it over without a download.
    UpgradeController::destroyInstance();
    freshEngine();
    platform::JavaSide::getInstance()->clearCalls();
    offer(2, "1.0.1", "unused");
    startScreen();
    frame();
    EXPECT_EQ(hostCalls("OnPatchFileDownloadFinished").size(), 1u);
    EXPECT_EQ(service.recordsFor("/pkg/1.0.1.zip").size(), 1u);
}

TEST_F(UpdateFlow, ArchiveWithoutThePatchHandsNothingOver) {
    setKey(2, "1.0.0");
    offer(2, "1.0.1", UpdateArchive().file("vardel_0.9.0_1.0.1.patch", "other").bytes());
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    ASSERT_TRUE(waitForCode(UNZIP_FAILED));
    frame();
    EXPECT_TRUE(hostCalls("OnPatchFileDownloadFinished").empty());
    EXPECT_TRUE(shown("Pnl_Disconnected"));
}

TEST_F(UpdateFlow, WholePackageIsDownloadedOnOkAndHandedToTheHost) {
    const std::string package = "PK-not-really-an-apk";
    const std::string path = offer(3, "2.0.0", package);
    startScreen();
    frame();
    EXPECT_FALSE(shown("Lab_Checking"));
    answerPopup(CustomRetType::Ok);
    ASSERT_TRUE(waitForCode(FULL_PACKAGE_READY));
    EXPECT_EQ(codes(), (std::vector<int>{6, 10}));
    EXPECT_EQ(readFile(packageFile("2.0.0", ".apk")), package);
    EXPECT_EQ(key(4), "2.0.0");
    const auto handed = hostCalls("onFullApkDownloadFinished");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].args, std::vector<platform::JavaValue>{packageFile("2.0.0", ".apk")});
    EXPECT_EQ(service.recordsFor(path).size(), 1u);
}

TEST_F(UpdateFlow, ResultsArrivingAfterTheScreenWentTouchNothing) {
    const std::string archive = UpdateArchive().file("Resources/a.bin", std::string(4000, 'a'), true).bytes();
    const std::string path = offer(1, "1.2.0", archive);
    service.queuePackageFault(path, LoopbackUpdateService::Fault::Close, 1000);
    startScreen();
    frame();
    ASSERT_TRUE(press("Btn_Npc_OK"));
    find("Lab_Checking")->getParent()->getParent()->removeFromParent();
    frame();
    ASSERT_EQ(findOrNull("Lab_Checking"), nullptr);
    // The failure still reaches the controller, which has no screen to pass it to.
    EXPECT_TRUE(runUntil([&] { return logs.contains("error when download package"); }));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(codes().empty());
}
