#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The gold activity's link: the table, the draw and every player's draw broadcast; it
// listens from its first use until the logout.
class GoldActivityController : public ICommListener, public SingleInstance<GoldActivityController> {
public:
    static constexpr int kTableInfo = 10029;
    static constexpr int kChangeGold = 10030;
    static constexpr int kOtherChangeGold = 10031;

    static void getTableInfo();
    static void changeGold();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<GoldActivityController>;
    GoldActivityController();
    ~GoldActivityController() override;

    void processTableInfo(const char* json);
    void processchangeGold(const char* json);
    void processotherChangeGoldInfo(const char* json);
};
