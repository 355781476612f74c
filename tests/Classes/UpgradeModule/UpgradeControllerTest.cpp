#include "UpgradeModule/UpgradeController.h"

#include "UpdateFlow.h"
#include "Utils/JsonReader.h"

using namespace updatetest;

namespace {

// Where one version reply leads, before anything is downloaded.
struct ReplyCase {
    const char* name;
    int status;
    std::string reply;
    std::function<void(UpdateFlow&)> arrange;  // may be empty
    std::vector<int> codes;
    const char* panel;  // the prompt on screen, or null
    const char* popup;  // the pop-up's text, or null
    bool handsBack;
    const char* sizeText = nullptr;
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
    service.queueCheck(c.status, c.reply);
    if (c.arrange) c.arrange(*this);
    startScreen();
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
    // Nothing here downloads.
    EXPECT_EQ(service.records().size(), service.recordsFor(LoopbackUpdateService::kCheckPath).size());
}

INSTANTIATE_TEST_SUITE_P(
    Update, VersionReply,
    ::testing::Values(
        ReplyCase{"UpToDate", 200, latestReply(), nullptr, {2}, nullptr, nullptr, true},
        ReplyCase{"SubmissionBuildOffersNothing", 200, submissionReply(), nullptr, {2}, nullptr, nullptr, true},
        ReplyCase{"ResourcesNotPublishedCountAsLatest", 200, versionReply(1, "1.0.1", 5000, kUrl, kDigest, false),
                  nullptr, {2}, nullptr, nullptr, true},
        ReplyCase{"UnpublishedPatchWithoutAPatchFileCountsAsLatest", 200,
                  versionReply(2, "1.0.1", 5000, kUrl, kDigest, false), nullptr, {2}, nullptr, nullptr, true},
        ReplyCase{"ResourcesOfferedWithTheirSize", 200, versionReply(1, "1.0.1", 1536 * 1024, kUrl, kDigest), nullptr,
                  {}, "Pnl_Npc", nullptr, false, "1.5M"},
        ReplyCase{"PartlyDownloadedPatchOffersToContinue", 200, versionReply(2, "1.0.1", 1000, kUrl, kDigest),
                  [](UpdateFlow& flow) { writeFile(flow.packageFile("1.0.1"), std::string(400, 'p')); }, {},
                  "Pnl_Npc_2", nullptr, false},
        ReplyCase{"WholePackageAsksFirst", 200, versionReply(3, "2.0.0", 9000, kUrl, kDigest), nullptr, {}, nullptr,
                  "t20047", false},
        ReplyCase{"HostTakesThePatchOver", 200, versionReply(2, "1.0.1", 1000, kUrl, kDigest),
                  [](UpdateFlow&) {
                      platform::JavaSide::getInstance()->setStaticMethod(
                          kActivity, "initUpdateStoragePath", "()Ljava/lang/String;",
                          [](const std::vector<platform::JavaValue>&) { return platform::JavaValue("1"); });
                  },
                  {}, nullptr, nullptr, false},
        ReplyCase{"UnknownTypeIsAnError", 200, versionReply(7, "1.0.1", 1000, kUrl, kDigest), nullptr, {1},
                  "Pnl_Npc_1", nullptr, false},
        ReplyCase{"VersionThatCannotNameAFileIsRefused", 200, versionReply(1, "../../x", 1000, kUrl, kDigest), nullptr,
                  {1}, "Pnl_Npc_1", nullptr, false},
        ReplyCase{"PackageAddressThatIsNotHttpIsRefused", 200,
                  versionReply(1, "1.0.1", 1000, "file:///etc/passwd", kDigest), nullptr, {1}, "Pnl_Npc_1", nullptr,
                  false},
        ReplyCase{"GarbageReply", 200, "<html>busy</html>", nullptr, {1}, "Pnl_Npc_1", nullptr, false},
        ReplyCase{"ServerError", 500, latestReply(), nullptr, {1}, "Pnl_Npc_1", nullptr, false},
        ReplyCase{"RefusedConnection", 200, latestReply(),
                  [](UpdateFlow&) {
                      platform::JavaSide::getInstance()->setStaticMethod(
                          kActivity, "getCentralServer", "()Ljava/lang/String;",
                          [](const std::vector<platform::JavaValue>&) { return platform::JavaValue("127.0.0.1:1"); });
                  },
                  {1}, "Pnl_Npc_1", nullptr, false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });
