#pragma once

#include "Communication/ICommListener.h"

// The replace-skill command of the talent screen, which holds one while it exists.
class TalentController : public ICommListener {
public:
    static constexpr int kReplaceSkill = 10018;

    TalentController();
    ~TalentController() override;
    TalentController(const TalentController&) = delete;
    TalentController& operator=(const TalentController&) = delete;

    static void sendReplaceSkillMsg(int sklTyp, int skillId);
    void onRecvMessage(int command, const char* json) override;
    void parseReplaceSkillMsg(const char* json);
};
