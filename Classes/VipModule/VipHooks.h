#pragma once

#include <functional>

class U8PayParams;

// The payment hand-over to the channel SDK, which the application owns: it sets it at
// start-up; until then a payment is dropped with a log line.
class VipHooks {
public:
    using Pay = std::function<void(U8PayParams*)>;

    static void setPay(Pay pay);
    static void pay(U8PayParams* params);
};
