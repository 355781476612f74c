#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The affection commands 15001 to 15014 (15006 is not used). It listens for the whole
// login (made by the first send), so a paid reply that comes after the player left the
// affection screens still reaches the stores; the screens hear of every reply through the
// affection store's event.
class LoveController : public ICommListener, public SingleInstance<LoveController> {
public:
    static constexpr int kHeroList = 15001;
    static constexpr int kSendGift = 15002;
    static constexpr int kPlayMap = 15003;
    static constexpr int kChooseMap = 15004;
    static constexpr int kMapEvent = 15005;
    static constexpr int kFingerGuess = 15007;
    static constexpr int kBuyGift = 15008;
    static constexpr int kGuessCountInfo = 15009;
    static constexpr int kBuyGuessCount = 15010;
    static constexpr int kChangeGuess = 15011;
    static constexpr int kGuessPrize = 15012;
    static constexpr int kAddAttribute = 15013;
    static constexpr int kResetAttribute = 15014;
    // The store's event of a refused or unreadable reply to one of these commands; its data
    // is the command (an int).
    static constexpr int kCommandRefused = 14;

    static void getHeroListInfo();
    static void sendGift(int petId, int itemId, int count);
    static void playMap(int petId);
    static void chooseMap(int petId, int mapId);
    static void mapEvent(int petId, int mapId, int curCoords, int tarCoords, int event);
    static void fingerGuess(int petId, int hand);
    static void buyGift(int itemId, int amount);
    static void buyGuessCountInfo(int petId);
    static void buyGuessCount(int petId);
    static void changeGuess(int petId, int type);
    static void getGuseePrize(int petId, int index);
    static void addAttribute(int petId, int type);
    static void resetAttribute(int petId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<LoveController>;
    LoveController();
    ~LoveController() override;

    static void send(int command, const char* text);
    static void send(int command, const Json::Value& body);
    static void sendPetId(int command, int petId);
    // The pet and one more field, as most pet requests are.
    static void sendPetId(int command, int petId, const char* key, int value);
};
