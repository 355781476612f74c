/*
 * Matches shop replies to the controllers that asked for them. A sender calls record; when a reply
 * comes, onRecvMessage removes the oldest entry of its command and keeps the owner in mAnswering.
 * isOwner compares against that owner until the next reply of the same command replaces it.
 */
#include "ShopModule/ShopRequestLedger.h"

#include "Communication/SocketCommunicator.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"

#include <algorithm>

ShopRequestLedger::ShopRequestLedger() { SocketCommunicator::getInstance()->addListener(this); }

ShopRequestLedger::~ShopRequestLedger() { SocketCommunicator::getInstance()->removeListener(this); }

void ShopRequestLedger::onRecvMessage(int command, const char*) {
    if (command != kGoods && command != kPurchase) return;
    const auto oldest =
        std::find_if(mEntries.begin(), mEntries.end(), [command](const Entry& e) { return e.command == command; });
    if (oldest == mEntries.end()) {
        engine::log("ShopRequestLedger: a %d reply answers no shop request", command);
        // Clears the owner of the previous reply, who would otherwise pass isOwner and parse this
        // one too.
        mAnswering[command] = nullptr;
        return;
    }
    mAnswering[command] = oldest->owner;
    mEntries.erase(oldest);
}

void ShopRequestLedger::dropGivenUp(int command) {
    // While a request of the command is still pending, its entry may yet be answered, so nothing
    // is dropped.
    if (SocketCommunicator::getInstance()->hasPendingMessage(command)) return;
    const int64_t oldest = engine::DeviceClock::nowSeconds() - static_cast<int64_t>(SocketCommunicator::kTimeOutSeconds);
    // Strictly older: with a time-out of 10 at second 100, an entry sent at 89 goes and one sent
    // at 90 stays.
    mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(),
                                  [&](const Entry& e) { return e.command == command && e.sentAt < oldest; }),
                   mEntries.end());
}

void ShopRequestLedger::record(int command, const ICommListener* owner) {
    dropGivenUp(command);
    mEntries.push_back({command, owner, engine::DeviceClock::nowSeconds()});
}

bool ShopRequestLedger::isOwner(int command, const ICommListener* owner) const {
    const auto found = mAnswering.find(command);
    return found != mAnswering.end() && found->second == owner;
}

void ShopRequestLedger::forget(const ICommListener* owner) {
    mEntries.erase(
        std::remove_if(mEntries.begin(), mEntries.end(), [owner](const Entry& e) { return e.owner == owner; }),
        mEntries.end());
    // A later object could get the same address and pass isOwner for a reply that was not its own.
    for (auto& answering : mAnswering) {
        if (answering.second == owner) answering.second = nullptr;
    }
}

void ShopRequestLedger::clear() {
    mEntries.clear();
    mAnswering.clear();
}
