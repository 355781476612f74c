#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The star camps' requests (camp info, buying and inlaying a stone) and the new-camp
// check. It listens for the whole process.
class StarsCampController : public ICommListener, public SingleInstance<StarsCampController> {
public:
    static constexpr const char* kOpenCampKey = "isopencamp";
    static constexpr int kCampInfo = 10014;
    static constexpr int kShopStone = 10015;
    static constexpr int kXiangQianStone = 10017;

    void onRecvMessage(int command, const char* json) override;

    void sendGetStarsCampInfo();
    // For the selected camp and slot of the store.
    void sendShopStone(int stoneId);
    void sendXiangQianStone(int stoneId);

    // Reloads the camps' opening levels; when the main hero stands at the opening level
    // of the camp at index i, marks it, remembers i + 1 under "isopencamp" (the camp
    // screen sets it back to 0) and answers true.
    bool isShowNewCampRedFlag();

    int getPendingStoneId() const { return pendingStoneId; }

    // Each answers true when the reply was refused or is no JSON; then nothing changes.
    bool processCampInfoData(const char* json);
    bool processCampShopDate(const char* json);
    bool processCampXiangQianDate(const char* json);

private:
    friend class SingleInstance<StarsCampController>;
    using SingleInstance<StarsCampController>::destroyInstance;
    StarsCampController();
    ~StarsCampController() override;

    void sendStone(int command, int stoneId);
    // The currencies and heroes a buy or inlay reply carries.
    static void applyPlayer(const Json::Value& data);

    // The stone of the last purchase whose reply has not been accepted; -1 none.
    int pendingStoneId = -1;
};
