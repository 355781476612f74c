/*
 * Checks and unpacks what the Java side sends, then passes it to the game's receiver. The init and
 * login callbacks need a map and read it through flagOf and textOf, which give a default instead
 * of failing on a missing or mistyped key. The other three carry no data and are forwarded
 * whatever their parameters are.
 */
#include "SDK/U8SDKNativeCallback.h"

#include "SDK/U8LoginResult.h"
#include "SDK/U8SDKCallback.h"
#include "SDK/U8SDKInterface.h"
#include "engine/Log.h"

namespace {

// The SDK sends flags as JSON booleans; anything else, or a missing key, is false.
bool flagOf(const engine::ValueMap& params, const char* key) {
    const auto found = params.find(key);
    // The type is tested before asBool, so a number 1 or the text "true" is not converted but
    // counts as false.
    return found != params.end() && found->second.getType() == engine::Value::Type::BOOLEAN && found->second.asBool();
}

// Texts, and ids that some channels send as numbers; anything else is empty.
std::string textOf(const engine::ValueMap& params, const char* key) {
    const auto found = params.find(key);
    if (found == params.end()) return std::string();
    const engine::Value::Type type = found->second.getType();
    // An integer 1024 becomes "1024", while a boolean or a floating-point number gives an empty
    // string.
    return type == engine::Value::Type::STRING || type == engine::Value::Type::INTEGER ? found->second.asString()
                                                                                       : std::string();
}

}  // namespace

void U8SDKNativeCallback::OnU8InitSuc(engine::Node*, const engine::Value& params) {
    // A wrong type ends the callback here: the support flags keep their values and the receiver is
    // not told.
    if (params.getType() != engine::Value::Type::MAP) {
        engine::log("OnU8InitSuc Data Type Error:: curr data type is not map.");
        return;
    }
    const engine::ValueMap& map = params.asValueMap();
    // The flags are stored before OnInitSuc runs, so the receiver can already query them from
    // within it.
    U8SDKInterface::getInstance()->setSupports(flagOf(map, "isSupportExit"), flagOf(map, "isSupportAccountCenter"),
                                               flagOf(map, "isSupportLogout"));
    target_->OnInitSuc();
}

void U8SDKNativeCallback::OnU8LoginSuc(engine::Node*, const engine::Value& params) {
    if (params.getType() != engine::Value::Type::MAP) {
        engine::log("OnU8LoginSuc Data Type Error:: curr data type is not map.");
        return;
    }
    const engine::ValueMap& map = params.asValueMap();
    // The result is autoreleased and not deleted here; the receiver must retain it to use it
    // later.
    U8LoginResult* result = U8LoginResult::create();
    result->isSuc = flagOf(map, "isSuc");
    result->isSwitchAccount = flagOf(map, "isSwitchAccount");
    result->userID = textOf(map, "userID");
    result->sdkUserID = textOf(map, "sdkUserID");
    result->username = textOf(map, "username");
    result->sdkUsername = textOf(map, "sdkUsername");
    result->token = textOf(map, "token");
    target_->OnLoginSuc(result);
}

void U8SDKNativeCallback::OnU8SwitchLogin(engine::Node*, const engine::Value&) { target_->OnSwitchLogin(); }

void U8SDKNativeCallback::OnU8Logout(engine::Node*, const engine::Value&) { target_->OnLogout(); }

void U8SDKNativeCallback::OnU8PaySuc(engine::Node*, const engine::Value&) { target_->OnPaySuc(); }
