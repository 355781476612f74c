/*
 * Sends save points and keeps track of the one the server refused. Each send records its save
 * point as the last one; a refusal copies that into mUnsaved, and a successful re-login or the
 * next save clears it again. Listening starts in the constructor and ends in the destructor.
 */
#include "GuideModule/GuideController.h"

#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

GuideController::GuideController(engine::Ref* owner) : mOwner(owner) {
    SocketCommunicator::getInstance()->addListener(this);
}

GuideController::~GuideController() { SocketCommunicator::getInstance()->removeListener(this); }

void GuideController::sendGuideProcess(int chainId, int groupId) {
    // With chain 3 unsaved, a save for chain 4 sends 3 first and then 4, while a save for chain 3
    // sends only the new point.
    if (hasUnsaved() && mUnsaved.chainId != chainId) send(mUnsaved);
    mUnsaved = SavePoint();
    send({chainId, groupId});
}

void GuideController::send(const SavePoint& point) {
    Json::Value body;
    body["chainId"] = point.chainId;
    body["groupId"] = point.groupId;
    // A refusal is matched to this record, as the reply itself is not searched for ids.
    mLastSent = point;
    SocketCommunicator::getInstance()->sendMessage(kGuideProcess, reply::compact(body).c_str());
}

void GuideController::onRecvMessage(int command, const char* json) {
    if (command == kGuideProcess) {
        parseGuideProecss(json);
    } else if (command == SocketCommunicator::kReconnectLogin) {
        parseReconnectLogin(json);
    }
}

void GuideController::parseGuideProecss(const char* json) {
    Json::Value root;
    if (acceptReply(json, root)) return;
    engine::log("GuideController: progress chainId=%d, groupId=%d was not saved, kept to send again", mLastSent.chainId,
                mLastSent.groupId);
    mUnsaved = mLastSent;
}

// The login controller reports a refused re-login; here only its success matters. The link
// resends its pending requests right after this reply, so the save goes in the next frame,
// or it would go twice.
void GuideController::parseReconnectLogin(const char* json) {
    if (!hasUnsaved() || json == nullptr) return;
    Json::Value root;
    // A reply without a result reads as 0 and so does not count as a successful login.
    if (!reply::parse(json, root) || reply::toInt(root, "result", 0) != 1) return;
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            // Checked again because a save made before this callback runs may already have sent or
            // replaced the point.
            if (!hasUnsaved()) return;
            // Copied first: send takes a reference, and the reset member would go out as -1.
            const SavePoint unsaved = mUnsaved;
            mUnsaved = SavePoint();
            send(unsaved);
        },
        mOwner, 0.0f, 0, 0.0f, false, kResendKey);
}
