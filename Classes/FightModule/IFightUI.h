#pragma once

#include <vector>

#include "FightModule/AssistFighterInfo.h"
#include "FightModule/FightSide.h"
#include "FightModule/RoundParam.h"

struct SkillResultParam;
struct tagSKILL_EFFECT;

// What the state machine tells the battle scene; the scene pauses the machine while it
// shows a step and resumes it afterwards.
class IFightUI {
public:
    virtual void onFightStart() = 0;  // the machine does not call it
    virtual void onRoundStart(std::vector<AssistFighterInfo>& entered) = 0;
    virtual void onAttack(SkillResultParam* result, tagSKILL_EFFECT* effect) = 0;
    virtual void onChangeSide(FightSide side, bool byPvpTurn) = 0;
    virtual void onRoundEnd(RoundParam round) = 0;
    virtual void onFightEnd(bool win, int stars) = 0;

protected:
    ~IFightUI() = default;
};
