// Account-service replies come from the network: delivered through the HTTP link, any
// body is read with the typed helpers, as the login flow reads zone lists and role
// histories, or refused without a fault.
#include "Communication/HttpCommunicator.h"
#include "Communication/ICommListener.h"
#include "Utils/Text/JsonReader.h"

#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Reads what the login flow takes of each reply.
class AccountReader : public ICommListener {
public:
    // Stops at a reply that acceptReply turns down; otherwise the command decides which fields are
    // read from each item of "data". For other commands the items are walked but not read.
    void onRecvMessage(int command, const char* json) override {
        Json::Value root;
        if (!acceptReply(json, root)) return;
        const Json::Value& list = reply::array(root, "data");
        for (const Json::Value& item : list) {
            if (command == kZoneList) {
                texts.push_back(std::to_string(reply::toInt(item, "index")) + std::to_string(reply::toInt(item, "id")) +
                                reply::toString(item, "name") + reply::toString(item, "ip") +
                                std::to_string(reply::toInt(item, "port")) +
                                std::to_string(reply::toInt(item, "status")));
            } else if (command == kRoleHistory) {
                texts.push_back(std::to_string(reply::toInt(item, "showId")) + reply::toString(item, "serverName") +
                                reply::toString(item, "ip") + std::to_string(reply::toInt(item, "port")));
                for (const Json::Value& role : reply::array(item, "rolelist")) {
                    texts.push_back(std::to_string(reply::toInt(role, "roleId")) + reply::toString(role, "roleName") +
                                    std::to_string(reply::toInt(role, "roleLevel")));
                }
            }
        }
    }

    static constexpr int kZoneList = 100002;
    static constexpr int kRoleHistory = 100010;
    // Holds the joined fields of one input, so the values read are really used.
    std::vector<std::string> texts;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AccountReader reader;
    // The comma expression turns the call into a value for a static, so the reader is registered
    // once per process and not again for each input. The reader is static too, since the link
    // keeps being used with it from input to input.
    static const bool registered = (HttpCommunicator::getInstance()->addListener(&reader), true);
    (void)registered;
    // The first byte picks the command, so an empty input has nothing to pick with.
    if (size == 0) return 0;
    const int commands[] = {AccountReader::kZoneList, AccountReader::kRoleHistory, 100009,
                            HttpCommunicator::kFailureCommand};
    engine::LogCapture quiet;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 6 gives 6 % 4 = 2, command 100009. The remaining bytes are passed as a C
    // string, so the body ends at its first NUL.
    HttpCommunicator::getInstance()->recvMessage(commands[data[0] % 4], body.c_str());
    // The reader outlives the input; without this its texts would pile up over a run.
    reader.texts.clear();
    return 0;
}
