#pragma once

#include "Communication/ICommListener.h"

// The limited-time hero event's requests. Its owner holds one by value: it listens on the
// link while it lives and hands the replies to the model.
class LimitTimeHeroController : public ICommListener {
public:
    static constexpr int kTableData = 10025;
    static constexpr int kMainInfo = 10026;

    LimitTimeHeroController();
    ~LimitTimeHeroController() override;
    LimitTimeHeroController(const LimitTimeHeroController&) = delete;
    LimitTimeHeroController& operator=(const LimitTimeHeroController&) = delete;

    static void sendGetTableDataMsg();
    static void sendGetMainInfoMsg();

    void onRecvMessage(int command, const char* json) override;
};
