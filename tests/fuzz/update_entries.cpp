// The host activity hands the update entries texts of its own: any text is stored,
// refused or shown without a fault, and never names a file outside the update folder.
#include "UpgradeModule/Java_com_kestu_vardel_AppActivity.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "platform/JavaString.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder writable("fuzz-update-entries");
    static const bool ready = [] {
        if (!writable.path().empty()) engine::FileUtils::getInstance()->setWritablePath(writable.path() + "/");
        engine::Director* director = engine::Director::getInstance();
        director->setView(engine::View::create("fuzz"));
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0.0f);
        return true;
    }();
    (void)ready;
    engine::LogCapture quiet;
    // Three texts, split at the first two zero bytes.
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t first = all.find('\0');
    const size_t second = first == std::string::npos ? std::string::npos : all.find('\0', first + 1);
    const platform::JavaString version(all.substr(0, first));
    const platform::JavaString message(first == std::string::npos ? "" : all.substr(first + 1, second - first - 1));
    const platform::JavaString result(second == std::string::npos ? "" : all.substr(second + 1));
    JNIEnv* env = platform::JniEnvironment::current();
    Java_com_kestu_vardel_AppActivity_writeVersion(env, nullptr, version);
    Java_com_kestu_vardel_AppActivity_showUpdateMessage(env, nullptr, message);
    Java_com_kestu_vardel_AppActivity_onLbCheckUpgradeDone(env, nullptr, result);
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0.02f);
    // The pop-ups of this run go, so runs do not pile them up.
    director->getRunningScene()->removeAllChildren();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
