/*
 * Parses each incoming reply and passes its text to the registered listeners; locally made error
 * replies go down the same path. Listeners may change the list while it is being walked, so a
 * removal then only blanks its entry until the outermost delivery has ended.
 */
#include "Communication/AbstractCommunicator.h"

#include "Communication/ICommListener.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <algorithm>

AbstractCommunicator::AbstractCommunicator() = default;

void AbstractCommunicator::addListener(ICommListener* listener) {
    if (!listener || std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end()) return;
    mListeners.push_back(listener);
}

void AbstractCommunicator::removeListener(ICommListener* listener) {
    if (!listener) return;
    const auto found = std::find(mListeners.begin(), mListeners.end(), listener);
    if (found == mListeners.end()) return;
    // Erasing during a delivery would shift later listeners down by one and make the running loop
    // miss one.
    if (mDeliveryDepth > 0) {
        *found = nullptr;
    } else {
        mListeners.erase(found);
    }
}

void AbstractCommunicator::recvMessage(int command, const char* text) {
    if (!text || !*text) {
        engine::log("-----recvMessage: data is empty!-----");
        return;
    }
    // The parse tells whether the text is JSON; each listener reads the text for itself,
    // and the first one to parse it is handed this value instead of parsing it again.
    Json::Value root;
    if (!reply::parse(text, root)) {
        engine::log("-----recvMessage: json decode error!-----");
        return;
    }
    const reply::ParsedReply offer(text, root);
    ++mDeliveryDepth;
    // An index survives a push_back() that moves the vector's storage, which an iterator would
    // not, and size() is read on each pass to take in new listeners.
    for (size_t i = 0; i < mListeners.size(); ++i) {
        if (ICommListener* listener = mListeners[i]) listener->onRecvMessage(command, text);
    }
    if (--mDeliveryDepth == 0) {
        mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), nullptr), mListeners.end());
    }
}

void AbstractCommunicator::sendMessage(int, const char*) {}

void AbstractCommunicator::constructErrorMessage(int command, const std::string& msg) {
    Json::Value reply(Json::objectValue);
    reply["result"] = 1;
    reply["msg"] = msg;
    // The temporary string lives until recvMessage() returns, so the pointer stays valid
    // throughout.
    recvMessage(command, reply::compact(reply).c_str());
}
