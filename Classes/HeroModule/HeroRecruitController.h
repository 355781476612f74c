#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// Recruiting a hero from its chips; like the hero commands it listens for the whole login
// from its first send.
class HeroRecruitController : public ICommListener, public SingleInstance<HeroRecruitController> {
public:
    static constexpr int kRecruit = 12009;

    static void sendRecruitMsg(int itemId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<HeroRecruitController>;
    HeroRecruitController();
    ~HeroRecruitController() override;

    void parseRecruitMsg(const char* json);
};
