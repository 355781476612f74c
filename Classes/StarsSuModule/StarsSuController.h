#pragma once

#include "Communication/ICommListener.h"

// The star-lighting requests. Each screen that needs the replies owns one, so replies are
// stored only while such a screen lives.
class StarsSuController : public ICommListener {
public:
    static constexpr int kGetStarsInfo = 10012;

    StarsSuController();
    ~StarsSuController() override;

    void onGetStarsInfo();
    void onRecvMessage(int command, const char* json) override;
    // True when the reply was refused.
    bool processGetStarInfoData(const char* json);
};
