#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <string>
#include <vector>

// The player information commands: random names, the rename and exchange codes. It
// listens for the whole login (made by the first send), so a rename paid for after its
// panel closed still lowers the gold; the panel hears of each reply through
// PlayerInfoModel, told the command number.
class PlayerInfoController : public ICommListener, public SingleInstance<PlayerInfoController> {
public:
    static constexpr int kExchange = 5721;
    static constexpr int kRandomName = 10101;
    static constexpr int kModifyName = 12029;

    static void sendGetRandomNameMsg(int sex);
    static void sendModifyNickNameMsg(std::string nickname);
    static void sendExchangeMsg(std::string code);

    void onRecvMessage(int command, const char* json) override;
    // The names of the last random-name reply, in reply order.
    const std::vector<std::string>& getNameList() const { return mNameList; }

private:
    friend class SingleInstance<PlayerInfoController>;
    PlayerInfoController();
    ~PlayerInfoController() override;

    static void send(int command, const char* key, const Json::Value& value);
    void parseExchangeMsg(const char* json);
    void parseGetRandomNameMsg(const char* json);
    void parseModifyNickNameMsg(const char* json);

    std::vector<std::string> mNameList;
};
