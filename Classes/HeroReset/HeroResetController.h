#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The hero reset's two commands: the preview and the confirmation. Made on first use, it
// listens from then on, across logouts.
class HeroResetController : public ICommListener, public SingleInstance<HeroResetController> {
public:
    static constexpr int kResetPreview = 18001;
    static constexpr int kResetConfirm = 18002;

    // What resetting the hero would give back.
    void sendHeroReset(int heroId);
    static void sendHeroResetMsg(int heroId, int gold);
    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<HeroResetController>;
    HeroResetController();
    ~HeroResetController() override;

    void parseHeroReset(const char* json);
    void parseHeroResetYes(const char* json);
};
