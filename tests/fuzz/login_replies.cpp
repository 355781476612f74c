// The login controller's own replies come from the server: any text, read as the item
// list, the hero list, the random names, a role login (old and new role, both commands
// each), a payment result, a login elsewhere, a logout and a reconnect login, fills the
// stores behind them and opens its pop-ups, with the frame after it run, without a fault
// or a leak. Every store is cleared after each input, as a logout does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataCollection.h"
#include "FuzzTables.h"
#include "LoginModule/LoginController.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// The pop-ups' texts and an item, in a writable folder for the local store.
void writeTables() {
    fuzzTablesOnce({
        {DATA_COMMON_TEXT, "id,context\n10283,Refused\n10284,Elsewhere\n"},
        {DATA_TOOL,
         "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,isEff,itemInfo\n"
         "1001,Potion,501,1,1,99,2,-1,-1,1,\n"},
    });
}

constexpr int kCommands[] = {12001, 10005, 10101, 11000, 10000, 10001, 98001, 99003, 905, 9998, 9999};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    LoginController* login = LoginController::getInstance();
    for (int command : kCommands) login->onRecvMessage(command, text.c_str());
    engine::Director::getInstance()->mainLoop(0.1f);
    engine::Director::getInstance()->getScheduler()->unschedule(LoginController::kReconnectKey, login);
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
