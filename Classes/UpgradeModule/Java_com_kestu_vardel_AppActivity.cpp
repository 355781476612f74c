#include "UpgradeModule/Java_com_kestu_vardel_AppActivity.h"

#include "ToolModule/CustomPop.h"
#include "UpgradeModule/Package/UpdateNames.h"
#include "UpgradeModule/Package/UpdateStore.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "platform/JavaString.h"
#include "platform/LeadingInteger.h"

#include <string>

namespace {

const char* const kLogTag = "UpgradeController.cpp";

void storeInstalledVersion(const std::string& version) {
    if (!UpdateNames::isSafeVersion(version)) {
        engine::logTag(kLogTag, "refusing the installed version \"%s\": it can't name a file",
                       UpdateNames::printable(version.substr(0, 80)).c_str());
        return;
    }
    CLocalData* store = CLocalData::getInstance();
    if (store->getStringForKeyValue(UpdateStore::kInstalledVersionKey, "") == version) return;
    // A new installation starts again from its own resources.
    store->setStringForKeyValue(UpdateStore::kInstalledVersionKey, version);
    store->setStringForKeyValue(UpdateStore::kCurrentVersionKey, version);
}

}  // namespace

extern "C" jint Java_com_kestu_vardel_AppActivity_writeVersion(JNIEnv*, jobject, jstring version) {
    const std::string text = platform::JavaString::toUtf8(version);
    engine::logTag(kLogTag, "cpp writeVersion %s", text.c_str());
    engine::runOnGameThread([text] { storeInstalledVersion(text); });
    return 0;
}

extern "C" jint Java_com_kestu_vardel_AppActivity_showUpdateMessage(JNIEnv*, jobject, jstring message) {
    const std::string text = platform::JavaString::toUtf8(message);
    engine::logTag(kLogTag, "cpp showUpdateMessage %s", text.c_str());
    engine::runOnGameThread([text] {
        CustomPop::show(
            text,
            [](engine::Ref*, CustomRetType answer) {
                if (answer == CustomRetType::Ok) SystemUtils::quitGame();
            },
            CustomPopType::Ok);
    });
    return 0;
}

extern "C" jint Java_com_kestu_vardel_AppActivity_onLbCheckUpgradeDone(JNIEnv*, jobject, jstring result) {
    const int value = platform::leadingDecimalInteger(platform::JavaString::toUtf8(result));
    engine::runOnGameThread([value] { engine::logTag(kLogTag, "onLbCheckUpgradeDone result = %d", value); });
    return 0;
}
