/*
 * Answers the network link's requests with the game's own windows and login data. The link holds a
 * pointer to one shared object and calls it through the LinkHooks interface, so the link needs no
 * knowledge of pop-ups or the login module.
 */
#include "AppLinkHooks.h"

#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/LayerWaiting.h"

namespace {

LinkHooks::Answer answerOf(CustomRetType button) {
    switch (button) {
        case CustomRetType::Ok: return LinkHooks::Answer::Ok;
        case CustomRetType::Cancel: return LinkHooks::Answer::Cancel;
        case CustomRetType::Close: return LinkHooks::Answer::Close;
        // Has no counterpart in the link's answers, so it falls out of the switch to Other.
        case CustomRetType::Recharge: break;
    }
    return LinkHooks::Answer::Other;
}

}  // namespace

void AppLinkHooks::install() {
    // A function-local static outlives this call, so the pointer given to the link stays valid,
    // and a repeated install passes the same object.
    static AppLinkHooks hooks;
    LinkHooks::install(&hooks);
}

void AppLinkHooks::showWaiting() { LayerWaiting::showWaiting(); }

void AppLinkHooks::hideWaiting() { LayerWaiting::hideWaiting(); }

void AppLinkHooks::askPlayer(int textId, bool withCancel, AnswerCallback onAnswer) {
    // The pop-up's handler takes over the callback, since the player answers after this method has
    // returned.
    CustomPop::showUtf8(
        DataManager::getInstance()->searchCommonTexdtById(textId),
        [onAnswer = std::move(onAnswer)](engine::Ref*, CustomRetType button) { onAnswer(answerOf(button)); },
        withCancel ? CustomPopType::OkCancel : CustomPopType::Ok);
}

void AppLinkHooks::showRefusal(const std::string& msg) { CustomPop::showUtf8(msg, nullptr, CustomPopType::Ok); }

void AppLinkHooks::onConnected() { LoginController::getInstance()->loginRole(); }

LinkZone AppLinkHooks::zone() {
    const tagServerParam* zone = LoginModel::getInstance()->getServerParam();
    return {zone->ip, zone->port};
}
