/*
 * Turns the game's calls into named messages for the Java side and leads the SDK's named callbacks
 * back to one receiver. An outgoing call packs its fields into a map, or sends an empty Value when
 * it has none, and leaves through NDKHelper. For the way back, initSDK creates the callback
 * object, owned here, and registers a selector per callback name under one group. The object and
 * its selectors live and end together in dropCallbacks.
 */
#include "SDK/U8SDKInterface.h"

#include "SDK/NDKHelper.h"
#include "SDK/U8ExtraGameData.h"
#include "SDK/U8PayParams.h"
#include "SDK/U8SDKNativeCallback.h"
#include "engine/Log.h"

#include <functional>

U8SDKInterface::~U8SDKInterface() { dropCallbacks(); }

void U8SDKInterface::dropCallbacks() {
    // The selectors hold the raw callback pointer, so they are removed before the object is
    // deleted; in the other order a message could reach freed memory.
    NDKHelper::removeSelectorsInGroup(kSelectorGroup);
    delete callback_;
    // With the pointer null a second drop deletes nothing, and detachSDK sees that no receiver is
    // registered.
    callback_ = nullptr;
}

void U8SDKInterface::initSDK(U8SDKCallback* target) {
    // Dropping first keeps a repeated call from leaking the former callback object or leaving
    // selectors bound to it. A null target therefore just unregisters.
    dropCallbacks();
    if (!target) return;
    callback_ = new U8SDKNativeCallback(target);
    using Receiver = void (U8SDKNativeCallback::*)(engine::Node*, const engine::Value&);
    const std::pair<const char*, Receiver> receivers[] = {
        {"OnU8InitSuc", &U8SDKNativeCallback::OnU8InitSuc},
        {"OnU8LoginSuc", &U8SDKNativeCallback::OnU8LoginSuc},
        {"OnU8SwitchLogin", &U8SDKNativeCallback::OnU8SwitchLogin},
        {"OnU8Logout", &U8SDKNativeCallback::OnU8Logout},
        {"OnU8PaySuc", &U8SDKNativeCallback::OnU8PaySuc},
    };
    // The lambdas capture this local copy, not the member, so they stay bound to the object made
    // in this call.
    U8SDKNativeCallback* callback = callback_;
    for (const auto& receiver : receivers) {
        const Receiver method = receiver.second;
        NDKHelper::addSelector(
            kSelectorGroup, receiver.first,
            [callback, method](engine::Node* node, const engine::Value& params) { (callback->*method)(node, params); },
            nullptr);
    }
}

void U8SDKInterface::detachSDK(U8SDKCallback* target) {
    // If A registers, then B, a late detach by A finds B as the target and leaves B's callbacks in
    // place.
    if (callback_ && callback_->getTarget() == target) dropCallbacks();
}

void U8SDKInterface::login() { NDKHelper::sendMessageWithParams("login", engine::Value()); }

void U8SDKInterface::loginCustom(const std::string& data) {
    NDKHelper::sendMessageWithParams("loginCustom",
                                     engine::Value(engine::ValueMap{{"customData", engine::Value(data)}}));
}

void U8SDKInterface::switchLogin() { NDKHelper::sendMessageWithParams("switchLogin", engine::Value()); }

void U8SDKInterface::logout() { NDKHelper::sendMessageWithParams("logout", engine::Value()); }

// The message name is separate from the method's spelling, so renaming the method must leave the
// string alone.
void U8SDKInterface::showAccoutCenter() { NDKHelper::sendMessageWithParams("showAccountCenter", engine::Value()); }

void U8SDKInterface::sdkExit() { NDKHelper::sendMessageWithParams("exit", engine::Value()); }

void U8SDKInterface::submitGameData(U8ExtraGameData* data) {
    if (!data) {
        engine::log("U8SDKInterface::submitGameData data is null.");
        return;
    }
    const engine::ValueMap params = {
        {"dataType", engine::Value(data->dataType)},   {"roleID", engine::Value(data->roleID)},
        {"roleName", engine::Value(data->roleName)},   {"roleLevel", engine::Value(data->roleLevel)},
        {"serverID", engine::Value(data->serverID)},   {"serverName", engine::Value(data->serverName)},
        {"moneyNum", engine::Value(data->moneyNum)},   {"roleVip", engine::Value(data->roleVip)},
        {"roleGroup", engine::Value(data->roleGroup)},
    };
    NDKHelper::sendMessageWithParams("submitExtraData", engine::Value(params));
}

void U8SDKInterface::pay(U8PayParams* data) {
    if (!data) {
        engine::log("U8SDKInterface::pay data is null.");
        return;
    }
    engine::log("++++++++++ U8SDKInterface::pay");
    // The server id travels as text under serverId here, while submitGameData sends a number under
    // serverID; the two maps cannot share their entries.
    const engine::ValueMap params = {
        {"productId", engine::Value(data->productId)},     {"productName", engine::Value(data->productName)},
        {"productDesc", engine::Value(data->productDesc)}, {"price", engine::Value(data->price)},
        {"buyNum", engine::Value(data->buyNum)},           {"coinNum", engine::Value(data->coinNum)},
        {"serverId", engine::Value(data->serverId)},       {"serverName", engine::Value(data->serverName)},
        {"roleId", engine::Value(data->roleId)},           {"roleName", engine::Value(data->roleName)},
        {"roleLevel", engine::Value(data->roleLevel)},     {"vip", engine::Value(data->vip)},
        {"orderID", engine::Value(data->orderID)},         {"extension", engine::Value(data->extension)},
    };
    NDKHelper::sendMessageWithParams("pay", engine::Value(params));
}

// Filled from the SDK's init callback; until that arrives the three getters give false.
void U8SDKInterface::setSupports(bool exit, bool accountCenter, bool logout) {
    isSupportExit_ = exit;
    isSupportAccountCenter_ = accountCenter;
    isSupportLogout_ = logout;
}
