#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// Hears whether the world boss runs (push 99004) from the first main city to logout and
// keeps it in the player model for the main city's marks.
class BossActStateListener : public ICommListener, public SingleInstance<BossActStateListener> {
public:
    static constexpr int kStatePush = 99004;

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<BossActStateListener>;
    BossActStateListener();
    ~BossActStateListener() override;
};
