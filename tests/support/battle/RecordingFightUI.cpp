/*
 * Turns the fight's scene calls into parallel records: parameter copies, a terse text trace and
 * compact JSON lines. The helpers in the unnamed namespace shape harms, buff changes and HP, and
 * the handlers build their lines from call() and these pieces. Only onRoundStart moves the round
 * counter, and onRoundEnd stamps its line with the value it finds, so the two calls must alternate
 * for the numbers to match. Pools, HP and totals come from the FightModel singleton while the
 * handler runs, not from the parameters.
 */
#include "support/battle/RecordingFightUI.h"

#include <json/json.h>

#include <sstream>

#include "FightModule/FightModel.h"
#include "FightModule/tagSKILL_EFFECT.h"
#include "Utils/Text/JsonReader.h"

namespace {

// One shape serves skill harms, the attacker's own harm and round-end ticks, so a changed key
// alters the attack and roundEnd lines alike.
Json::Value harmJson(const HarmParam& harm) {
    Json::Value out;
    out["side"] = harm.side;
    out["index"] = harm.index;
    out["type"] = harm.harmType;
    out["harm"] = harm.harm;
    out["combo"] = harm.combo;
    return out;
}

// The explicit array type makes an empty list print as [] instead of null.
Json::Value harmsJson(const std::vector<HarmParam>& harms) {
    Json::Value out(Json::arrayValue);
    for (const HarmParam& harm : harms) out.append(harmJson(harm));
    return out;
}

// Keeps the vector's order and its duplicates: the same buff added twice gives two entries.
Json::Value buffListJson(const std::vector<BuffInfo>& buffs) {
    Json::Value out(Json::arrayValue);
    for (const BuffInfo& buff : buffs) {
        Json::Value entry;
        entry["id"] = buff.buffId;
        entry["type"] = buff.buffType;
        out.append(entry);
    }
    return out;
}

// By position: the buffs added and removed.
Json::Value buffUpdatesJson(const std::map<int, BuffUpdateParam>& updates) {
    // JSON keys are strings, so positions come out in text order: "10" stands before "2". A
    // position whose two lists are empty still gets an entry.
    Json::Value out(Json::objectValue);
    for (const auto& entry : updates) {
        Json::Value change;
        change["added"] = buffListJson(entry.second.added);
        change["removed"] = buffListJson(entry.second.removed);
        out[std::to_string(entry.first)] = change;
    }
    return out;
}

// Every fighter's HP by position, the dead included.
Json::Value hpJson(RefList<Fighter>& fighters) {
    // Null slots are skipped. The 64-bit cast keeps HP such as 4000000000 whole, which a 32-bit
    // int cannot hold.
    Json::Value out(Json::objectValue);
    for (Fighter* fighter : fighters) {
        if (fighter != nullptr) out[std::to_string(fighter->getIndex())] = Json::Int64(fighter->getCurrHP());
    }
    return out;
}

Json::Value call(const char* name) {
    Json::Value out;
    out["call"] = name;
    return out;
}

}  // namespace

void RecordingFightUI::onRoundStart(std::vector<AssistFighterInfo>& enteredNow) {
    // Counted before anything is written, so the first round is 1 in the trace, the JSON and the
    // callback.
    ++rounds;
    entered.push_back(enteredNow);
    trace.push_back("round " + std::to_string(rounds));
    Json::Value line = call("roundStart");
    line["round"] = rounds;
    FightModel* model = FightModel::getInstance();
    line["mySp"] = model->getMyTotalSp();
    line["enemySp"] = model->getEnemyTotalSp();
    // Set before the loop so that a round nobody enters still carries an empty array.
    line["entered"] = Json::Value(Json::arrayValue);
    for (const AssistFighterInfo& info : enteredNow) {
        Json::Value assist;
        assist["side"] = info.side;
        assist["index"] = info.index;
        line["entered"].append(assist);
    }
    json.push_back(reply::compact(line));
    // Comes last, so whatever the callback sets off is recorded after this round's own line. The
    // check is needed because calling an empty std::function throws.
    if (atRoundStart) atRoundStart(rounds);
}

// Copies the result, as the pointer is only borrowed; it must not be null. A trace entry reads
// "skill 2 by 0:1 -> 1:3 t1 250x1": side 0 index 1 hits side 1 index 3, harm type 1, 250 with
// combo 1.
void RecordingFightUI::onAttack(SkillResultParam* result, tagSKILL_EFFECT* effect) {
    attacks.push_back(*result);
    std::ostringstream text;
    text << "skill " << result->mSkillId << " by " << result->mAttackerSide << ":" << result->mAttackerIndex << " ->";
    for (const HarmParam& harm : result->mVecHarmParam) {
        text << " " << harm.side << ":" << harm.index << " t" << harm.harmType << " " << harm.harm << "x" << harm.combo;
    }
    // The trace mentions the attacker's own harm only when it is not zero; the JSON line carries
    // "self" even then.
    if (result->mSelfHarmParam.harm != 0) text << " drain " << result->mSelfHarmParam.harm;
    trace.push_back(text.str());

    Json::Value line = call("attack");
    line["skill"] = result->mSkillId;
    line["kind"] = result->mSkillType;
    line["attackerSide"] = result->mAttackerSide;
    line["attacker"] = result->mAttackerIndex;
    line["combo"] = result->mComboCount;
    line["targetSide"] = result->mTargetSide;
    line["targets"] = Json::Value(Json::arrayValue);
    for (const int index : result->mVecTargetIndex) line["targets"].append(index);
    line["harms"] = harmsJson(result->mVecHarmParam);
    line["self"] = harmJson(result->mSelfHarmParam);
    line["myBuffs"] = buffUpdatesJson(result->mMyBuffUpdate);
    line["enemyBuffs"] = buffUpdatesJson(result->mEnemyBuffUpdate);
    line["skin"] = result->mChangeSkin;
    // A null effect is written as -1, the same as an effect whose own resource id is -1.
    line["preEffect"] = effect != nullptr ? effect->preResId : -1;
    line["actEffect"] = effect != nullptr ? effect->actResId : -1;
    json.push_back(reply::compact(line));
}

void RecordingFightUI::onChangeSide(FightSide side, bool byPvpTurn) {
    sideChanges.emplace_back(side, byPvpTurn);
    trace.push_back("side " + std::to_string(side));
    Json::Value line = call("changeSide");
    line["side"] = side;
    line["pvpTurn"] = byPvpTurn;
    json.push_back(reply::compact(line));
}

void RecordingFightUI::onRoundEnd(RoundParam round) {
    std::ostringstream text;
    text << "round end";
    // Walks both maps through pointers, which avoids copying them, with my side first. The trace
    // leaves out harm type and combo; the JSON ticks below keep them.
    for (const auto* harms : {&round.myHarms, &round.enemyHarms}) {
        for (const auto& entry : *harms) {
            for (const HarmParam& harm : entry.second)
                text << " " << harm.side << ":" << harm.index << " " << harm.harm;
        }
    }
    trace.push_back(text.str());

    Json::Value line = call("roundEnd");
    line["round"] = rounds;
    Json::Value ticks(Json::arrayValue);
    for (const auto* harms : {&round.myHarms, &round.enemyHarms}) {
        for (const auto& entry : *harms) {
            for (const HarmParam& harm : entry.second) ticks.append(harmJson(harm));
        }
    }
    line["ticks"] = ticks;
    line["myBuffs"] = buffUpdatesJson(round.myBuffUpdates);
    line["enemyBuffs"] = buffUpdatesJson(round.enemyBuffUpdates);
    FightModel* model = FightModel::getInstance();
    line["myHp"] = hpJson(model->getHeroList());
    line["enemyHp"] = hpJson(model->getMonsterList());
    json.push_back(reply::compact(line));
    // Moved only after the last read of its harms and buffs; any earlier, the trace and JSON would
    // be built from a moved-from object.
    roundEnds.push_back(std::move(round));
}

void RecordingFightUI::onFightEnd(bool won, int starCount) {
    // Counted instead of flagged, so a repeated end shows up as 2 while win and stars hold the
    // latest values.
    ++fightEnds;
    win = won;
    stars = starCount;
    trace.push_back("end " + std::to_string(won) + " " + std::to_string(starCount));
    Json::Value line = call("fightEnd");
    line["win"] = won;
    line["stars"] = starCount;
    FightModel* model = FightModel::getInstance();
    line["totalDamage"] = model->getTotalDamage();
    line["bossDamage"] = model->getBossDamage();
    line["completionPercent"] = model->getCompletionPercent();
    json.push_back(reply::compact(line));
}
