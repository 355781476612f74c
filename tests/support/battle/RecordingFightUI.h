#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FightModule/IFightUI.h"
#include "FightModule/SkillResultParam.h"

// A battle scene that never waits: it keeps a copy of every attack and round end, a short
// text trace and a JSON line per call (with the fight model's pools, HP and totals at that
// moment), so that a fight runs to its end in one step and reads back as a whole.
class RecordingFightUI : public IFightUI {
public:
    void onFightStart() override {}
    void onRoundStart(std::vector<AssistFighterInfo>& entered) override;
    void onAttack(SkillResultParam* result, tagSKILL_EFFECT* effect) override;
    void onChangeSide(FightSide side, bool byPvpTurn) override;
    void onRoundEnd(RoundParam round) override;
    void onFightEnd(bool win, int stars) override;

    // Called at every round start with the round number (a scripted player launches here).
    std::function<void(int round)> atRoundStart;

    std::vector<SkillResultParam> attacks;
    std::vector<RoundParam> roundEnds;
    std::vector<std::vector<AssistFighterInfo>> entered;
    std::vector<std::pair<FightSide, bool>> sideChanges;
    std::vector<std::string> trace;
    std::vector<std::string> json;
    int rounds = 0;
    int fightEnds = 0;
    bool win = false;
    int stars = -1;
};
