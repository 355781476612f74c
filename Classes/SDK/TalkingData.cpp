/*
 * Forwards game events to static methods of one Java class. Most calls pass straight through
 * report with a JNI signature and a matching argument list; onEvent first has to build a Java map
 * for its values.
 */
#include "SDK/TalkingData.h"

#include "engine/Log.h"
#include "platform/JavaSide.h"

#include <optional>
#include <vector>

namespace {

const char* const kHashMap = "java/util/HashMap";
// Java generics are erased at run time, so put is looked up with plain Object types; the previous
// value it returns is not used.
const char* const kPutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";

// The arguments must match the signature in number, order and type. The call's result is dropped,
// so a failed report does not reach the game code.
void report(const char* method, const char* signature, const std::vector<platform::JavaValue>& args) {
    platform::JavaSide::getInstance()->callStatic(TalkingData::kJavaClass, method, signature, args);
}

}  // namespace

void TalkingData::loginTalkingData(std::string account, std::string zone, std::string roleName) {
    report("loginTalkingData", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           {std::move(account), std::move(zone), std::move(roleName)});
}

void TalkingData::setLevel(int level) { report("setLevel", "(I)V", {level}); }

void TalkingData::onReward(double amount, std::string reason) {
    report("onReward", "(DLjava/lang/String;)V", {amount, std::move(reason)});
}

void TalkingData::onPurchase(std::string item, int count, double price) {
    // The signature reads String, int (I), double (D), returning void (V), the same order as the
    // list; changing a parameter's type means changing its letter too.
    report("onPurchase", "(Ljava/lang/String;ID)V", {std::move(item), count, price});
}

void TalkingData::onUse(std::string item, int count) {
    report("onUse", "(Ljava/lang/String;I)V", {std::move(item), count});
}

void TalkingData::onBegin(std::string mission) { report("onBegin", "(Ljava/lang/String;)V", {std::move(mission)}); }

void TalkingData::onCompleted(std::string mission) {
    report("onCompleted", "(Ljava/lang/String;)V", {std::move(mission)});
}

void TalkingData::onFailed(std::string mission, std::string cause) {
    report("onFailed", "(Ljava/lang/String;Ljava/lang/String;)V", {std::move(mission), std::move(cause)});
}

void TalkingData::onEvent(std::string name, std::map<std::string, std::string> values) {
    const char* const signature = "(Ljava/lang/String;Ljava/util/Map;)V";
    platform::JavaSide* java = platform::JavaSide::getInstance();
    // Looked up first, so that no Java map is made and filled when there is no method to receive
    // it.
    if (!java->findStaticMethod(kJavaClass, "onEvent", signature)) return;
    // A constructor's JNI signature returns void, so "()V" is the one without arguments.
    const std::optional<platform::JavaValue> map = java->newObject(kHashMap, "()V");
    if (!map) {
        engine::log("TalkingData::onEvent: no %s, event \"%s\" not reported", kHashMap, name.c_str());
        return;
    }
    for (const auto& entry : values) {
        java->callMethod(map->objectId(), kHashMap, "put", kPutSignature, {entry.first, entry.second});
    }
    // `name` is moved only here, at its last use, because the log line above still needs it.
    java->callStatic(kJavaClass, "onEvent", signature, {std::move(name), *map});
}
