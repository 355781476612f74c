#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <cstdint>
#include <deque>
#include <map>

// The shop hub, the mystery shop and the exchange shops share the goods (12019) and
// purchase (12020) commands, and every listener hears every reply. Each sender records
// its requests here; a reply answers the oldest outstanding request of its command, and
// only that request's owner parses it. The ledger hears each reply before any shop
// controller (they make it before they register), so one reply is taken once.
//
// An entry is dropped when nothing will answer it: at logout (clear), when its owner goes
// (forget), and when a new request of its command is recorded while the link holds no
// request of that command and the entry is older than the link's time-out (the player
// gave up after the time-out).
class ShopRequestLedger : public ICommListener, public SingleInstance<ShopRequestLedger> {
public:
    static constexpr int kGoods = 12019;
    static constexpr int kPurchase = 12020;

    void onRecvMessage(int command, const char* json) override;

    void record(int command, const ICommListener* owner);
    // Whether the reply being delivered now of the command answers this owner's request.
    bool isOwner(int command, const ICommListener* owner) const;
    void forget(const ICommListener* owner);
    void clear();

private:
    friend class SingleInstance<ShopRequestLedger>;
    using SingleInstance<ShopRequestLedger>::destroyInstance;
    ShopRequestLedger();
    ~ShopRequestLedger() override;

    struct Entry {
        int command;
        const ICommListener* owner;
        int64_t sentAt;
    };
    void dropGivenUp(int command);

    std::deque<Entry> mEntries;
    // The owner of the reply of each command heard last; null when it answered nobody's.
    std::map<int, const ICommListener*> mAnswering;
};
