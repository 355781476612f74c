/*
 * Stands in for the fight's display and writes down what the fight reports. Each callback stores
 * its data in a list or field and adds one line of text to the trace, so a test can check single
 * values or the order of events across callbacks.
 */
#include "RecordingFightUI.h"

#include <sstream>

void RecordingFightUI::onRoundStart(std::vector<AssistFighterInfo>& enteredNow) {
    ++rounds;
    entered.push_back(enteredNow);
    trace.push_back("round " + std::to_string(rounds));
    // Called last, so the hook already finds this round in the counter, the entries and the trace.
    if (atRoundStart) atRoundStart(rounds);
}

void RecordingFightUI::onAttack(SkillResultParam* result, tagSKILL_EFFECT*) {
    // Stored as a copy, because the result belongs to the caller and may not outlive the call.
    attacks.push_back(*result);
    std::ostringstream line;
    line << "skill " << result->mSkillId << " by " << result->mAttackerSide << ":" << result->mAttackerIndex << " ->";
    for (const HarmParam& harm : result->mVecHarmParam) {
        // A hit on side 1, place 0, of type 2 with harm -10 and combo 1 reads "1:0 t2 -10x1".
        line << " " << harm.side << ":" << harm.index << " t" << harm.harmType << " " << harm.harm << "x" << harm.combo;
    }
    if (result->mSelfHarmParam.harm != 0) line << " drain " << result->mSelfHarmParam.harm;
    trace.push_back(line.str());
}

void RecordingFightUI::onChangeSide(FightSide side, bool byPvpTurn) {
    sideChanges.emplace_back(side, byPvpTurn);
    trace.push_back("side " + std::to_string(side));
}

void RecordingFightUI::onRoundEnd(RoundParam round) {
    std::ostringstream line;
    line << "round end";
    for (const auto* harms : {&round.myHarms, &round.enemyHarms}) {
        for (const auto& entry : *harms) {
            for (const HarmParam& harm : entry.second)
                line << " " << harm.side << ":" << harm.index << " " << harm.harm;
        }
    }
    trace.push_back(line.str());
    // Moving empties the parameter, so this has to follow the loop that reads its harms.
    roundEnds.push_back(std::move(round));
}

void RecordingFightUI::onFightEnd(bool won, int starCount) {
    ++fightEnds;
    win = won;
    stars = starCount;
    trace.push_back("end " + std::to_string(won) + " " + std::to_string(starCount));
}
