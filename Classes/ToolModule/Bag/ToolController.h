#pragma once

#include "Communication/ICommListener.h"

// The bag's own requests: use an item, sell an item, open a chest. The bag screen holds
// the only one, so their replies are applied only while a bag screen exists; the screen
// hears of them through the item store's notice with the command number.
class ToolController : public ICommListener {
public:
    static constexpr int kUseTools = 12008;
    static constexpr int kSellTools = 12016;
    static constexpr int kOpenChest = 12018;

    ToolController();
    ~ToolController() override;
    ToolController(const ToolController&) = delete;
    ToolController& operator=(const ToolController&) = delete;

    // getItemId: the chosen reward of a choice chest, -1 for none.
    void sendUseToolsMsg(int itemId, int amount, int getItemId);
    void sendSellToolsMsg(const int& itemId, const int& amount);
    void sendOpenChestMsg(int itemId);

    void onRecvMessage(int command, const char* json) override;

private:
    void parseUseToolsMsg(const char* json);
    void parseSellToolsMsg(const char* json);
    void parseOpenChestMsg(const char* json);
};
