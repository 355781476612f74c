#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The hero commands: advance, star-up, almighty-chip exchange, experience items and
// equipment put-on. It listens for the whole login (made by the first send), so a reply
// that comes after its screen closed still reaches the stores; the screens hear of it
// through the hero store's notice with the command number.
class HeroController : public ICommListener, public SingleInstance<HeroController> {
public:
    static constexpr int kAdvance = 10007;
    static constexpr int kStarUp = 10008;
    static constexpr int kExchangeChips = 10009;
    static constexpr int kUseExpItem = 10016;
    static constexpr int kEquipPutOn = 12006;
    // The store's notice of a refused or unreadable reply to one of these commands; its data
    // is the command (an int). No command and no other notice uses this id.
    static constexpr int kCommandRefused = 19999;

    static void sendHeroAdvanceMsg(int petId);
    static void sendHeroStarUpMsg(int petId);
    // `count` almighty chips become this hero's chips.
    static void sendExchangeChipsMsg(int petId, int count);
    static void sendUseExpItemMsg(int petId, int id, int amount);
    static void sendEquipPutOnMsg(int petId, int itemId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<HeroController>;
    HeroController();
    ~HeroController() override;

    static void send(int command, const Json::Value& body);
    // acceptReply, telling the store's observers when the reply is not applied.
    bool acceptOrTell(int command, const char* json, Json::Value& root);
    void parseHeroChangeMsg(int command, const char* json);
    void parseExchangeChipsMsg(const char* json);
    void parseUseExpItemMsg(const char* json);
    void parseEquipPutOnMsg(const char* json);
};
