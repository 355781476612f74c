#pragma once

#include "ToolModule/CustomPop.h"
#include "UpgradeModule/IUpgradeOwner.h"
#include "UpgradeModule/Screens/LayerUpgrade.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/FramePump.h"
#include "support/fixtures/LayoutFile.h"
#include "support/fixtures/LoginLayouts.h"
#include "support/peers/LoopbackUpdateService.h"
#include "support/peers/TableFolder.h"
#include "support/peers/UpdateArchive.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace updatetest {

using namespace std::chrono_literals;

inline const char* const kActivity = "com/kestu/vardel/AppActivity";
inline const int kScreenTexts[] = {10274, 20033, 20036, 20037, 20038, 20039, 20040,
                                   20041, 20042, 20043, 20044, 20045, 20047};

// The common text table the screen reads: "t<id>" for each of its ids, plus `extra` rows.
inline std::string screenTextTable(const std::string& extra = "") {
    std::string csv = "id,context\n";
    for (const int id : kScreenTexts) csv += std::to_string(id) + ",t" + std::to_string(id) + "\n";
    return csv + extra;
}

inline std::string versionReply(int type, const std::string& version, long long size, const std::string& url,
                                const std::string& md5, bool publish = true) {
    Json::Value root(Json::objectValue);
    root["result"] = true;
    root["msg"] = "";
    Json::Value& data = root["data"];
    data["isSubmit"] = 0;
    data["imagesUrl"] = "http://images.example/";
    data["publishTyp"] = type;
    data["publish"] = publish;
    data["newVersion"] = version;
    data["packSize"] = static_cast<Json::Int64>(size);
    data["download"] = url;
    data["diffMD5"] = md5;
    data["installMD5"] = "feedfacefeedfacefeedfacefeedface";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

inline std::string latestReply() { return versionReply(0, "", 0, "", ""); }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The login screen as the update screen sees it: it records when it got the hand-back.
class RecordingOwner : public IUpgradeOwner {
public:
    void onUpgradeDone(std::string message) override {
        frames.push_back(*frameCounter);
        messages.push_back(message);
    }
    std::vector<long> frames;
    std::vector<std::string> messages;
    const long* frameCounter = nullptr;
};

// The update screen on a running scene with its layout and texts, a scripted host
// activity and a loopback update service, driven frame by frame as the login screen
// will drive it.
class UpdateFlow : public ::testing::Test {
public:
    UpdateFlow() {
        UpgradeController::destroyInstance();
        SystemUtils::resetFontForTest();
        freshEngine();
        tables.writePackageTable(DATA_COMMON_TEXT, screenTextTable());
        writeFile(tables.packageRoot() + LayerUpgrade::kLayoutFile, layoutText());
        scriptHost();
        engine::Director::getInstance()->setExitHook([this](int status) { exits.push_back(status); });
        owner.frameCounter = &frames;
    }

    ~UpdateFlow() override {
        UpgradeController::destroyInstance();
        SoundUtils::getInstance()->setSubmissionBuild(false);
        freshEngine();
        engine::ui::LayoutReader::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    static void freshEngine() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setView(engine::View::create("test"));
        director->getView()->setFrameSize(1280.0f, 720.0f);
        director->getView()->setDesignResolutionSize(1280.0f, 720.0f, engine::ResolutionPolicy::SHOW_ALL);
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0.0f);
    }

    void scriptHost() {
        platform::JavaSide* java = platform::JavaSide::getInstance();
        java->reset();
        const std::string address = service.address();
        auto text = [](const std::string& answer) {
            return [answer](const std::vector<platform::JavaValue>&) { return platform::JavaValue(answer); };
        };
        java->setStaticMethod(kActivity, "getCentralServer", "()Ljava/lang/String;", text(address));
        java->setStaticMethod(kActivity, "getChannelId", "()Ljava/lang/String;", text("1001"));
        java->setStaticMethod(kActivity, "getCpAppId", "()Ljava/lang/String;", text("app 7&x"));
        java->setStaticMethod(kActivity, "getMacAdress", "()Ljava/lang/String;", text("02:00:00:00:00:01"));
        java->setStaticMethod(kActivity, "getJavaActivity", "()Ljava/lang/Object;",
                              [](const std::vector<platform::JavaValue>&) { return platform::JavaValue::object(7); });
        for (const char* method :
             {"checkAlreadyDownloaded", "OnPatchFileDownloadFinished", "onFullApkDownloadFinished"}) {
            java->setMethod(kActivity, method, "(Ljava/lang/String;)V",
                            [](int64_t, const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
        }
    }

    // The screen as the login screen puts it up: added, then checked one frame later.
    void startScreen() {
        LayerUpgrade* screen = LayerUpgrade::create();
        ASSERT_NE(screen, nullptr);
        screen->setParent(&owner);
        scene()->addChild(screen);
        frame();
        screen->checkUpgrade();
    }

    void frame() {
        ++frames;
        engine::Director::getInstance()->mainLoop(0.02f);
    }

    // Frames, with a little real time between them for the workers and the service.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int frames = 10000) {
        return ::runUntil(condition, frames, [this] { frame(); });
    }
    void runFrames(int count) { ::runFrames(count, [this] { frame(); }); }
    [[nodiscard]] bool waitForCode(int code, int frames = 10000) {
        return runUntil([&] { return hasCode(code); }, frames);
    }

    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    // The screens come and go: the polling helpers take a missing widget as not shown.
    template <class T = engine::ui::Widget>
    static T* findOrNull(const std::string& name) {
        return support::widgetOrNull<T>(scene(), name);
    }
    template <class T = engine::ui::Widget>
    static T* find(const std::string& name) {
        return support::widget<T>(scene(), name);
    }
    static bool shown(const std::string& name) {
        engine::ui::Widget* widget = findOrNull(name);
        if (widget == nullptr) return false;
        for (engine::Node* node = widget; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    static std::string text(const std::string& name) {
        engine::ui::Text* label = findOrNull<engine::ui::Text>(name);
        return label != nullptr ? label->getString() : std::string("<no label>");
    }
    // A player's tap on a button that is on screen; false when it is not.
    bool press(const std::string& name) {
        engine::ui::Button* button = findOrNull<engine::ui::Button>(name);
        if (button == nullptr || !shown(name)) return false;
        engine::tap(support::aimAt(button));
        frame();
        return true;
    }
    static std::vector<CustomPop*> popups() {
        std::vector<CustomPop*> found;
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* pop = dynamic_cast<CustomPop*>(child); pop != nullptr && pop->isVisible()) found.push_back(pop);
        }
        return found;
    }
    static void answerPopup(CustomRetType answer) {
        ASSERT_EQ(popups().size(), 1u);
        popups()[0]->onBtnClicked(popups()[0], engine::ui::Widget::TouchEventType::ENDED, answer);
    }

    // Every status the screen was given, in order.
    std::vector<int> codes() const {
        std::vector<int> found;
        for (const std::string& line : logs.lines()) {
            int code = 0;
            if (std::sscanf(line.c_str(), "++++++++++ [onError] errCode = %d", &code) == 1) found.push_back(code);
        }
        return found;
    }
    bool hasCode(int code) const {
        for (const int c : codes()) {
            if (c == code) return true;
        }
        return false;
    }
    // Every percentage the screen showed, in order.
    std::vector<float> percents() const {
        std::vector<float> found;
        for (const std::string& line : logs.lines()) {
            float percent = 0;
            if (std::sscanf(line.c_str(), "[onProgress]-1 percent = %f", &percent) == 1) found.push_back(percent);
        }
        return found;
    }
    std::vector<platform::JavaCall> hostCalls(const std::string& method) const {
        std::vector<platform::JavaCall> found;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    std::string updateFolder() const { return tables.writablePath() + "Kestu/Vardel/Update/"; }
    std::string packageFile(const std::string& version, const char* extension = ".zip") const {
        return updateFolder() + "vardel_upgrade_pkg_" + version + extension;
    }
    static std::string key(int number) { return CLocalData::getInstance()->getStringForKeyValue(number, ""); }
    static void setKey(int number, const std::string& value) {
        CLocalData::getInstance()->setStringForKeyValue(number, value);
    }
    // Serves the archive and answers the check with a download of it.
    std::string offer(int type, const std::string& version, const std::string& archive, bool publish = true) {
        const std::string path = "/pkg/" + version + (type == 3 ? ".apk" : ".zip");
        service.addPackage(path, archive);
        service.queueCheck(200, versionReply(type, version, static_cast<long long>(archive.size()), service.url(path),
                                             MD5Checksum::GetMD5OfString(archive), publish));
        return path;
    }

    static std::string layoutText();

    TableFolder tables;
    LoopbackUpdateService service;
    engine::LogCapture logs;
    RecordingOwner owner;
    std::vector<int> exits;
    long frames = 0;
};

inline std::string UpdateFlow::layoutText() { return support::layoutText(support::upgradeLayout()); }

}  // namespace updatetest
