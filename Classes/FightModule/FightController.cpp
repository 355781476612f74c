#include "FightModule/FightController.h"

#include <set>
#include <string>
#include <vector>

#include "Communication/SocketCommunicator.h"
#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FormationModule/FormationModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

namespace {

// The value of a key that holds a number, or null: a missing key reads as the default,
// one with a value that is no number too, with a line saying so.
const Json::Value* numberAt(const Json::Value& object, const char* key) {
    if (!object.isObject()) return nullptr;
    const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
    if (value == nullptr) return nullptr;
    if (reply::asDouble(*value, 0.0) == reply::asDouble(*value, 1.0)) return value;
    engine::log("fight data: \"%s\" is not a number", key);
    return nullptr;
}

int readInt(const Json::Value& object, const char* key) {
    const Json::Value* value = numberAt(object, key);
    return value != nullptr ? reply::asInt(*value) : 0;
}

long long readInt64(const Json::Value& object, const char* key) {
    const Json::Value* value = numberAt(object, key);
    return value != nullptr ? reply::asInt64(*value) : 0;
}

float readFloat(const Json::Value& object, const char* key) {
    const Json::Value* value = numberAt(object, key);
    return value != nullptr ? static_cast<float>(reply::asDouble(*value)) : 0.0f;
}

int positionOf(const Json::Value& object) { return readInt(object, "pos"); }

}  // namespace

void FightController::sendLineUpFight(int command, int barrierId) {
    FormationModel* formation = FormationModel::getInstance();
    std::vector<int> lineUp;
    formation->getFormation(lineUp, false);
    if (lineUp.size() != static_cast<size_t>(kFormationPosCount)) {
        engine::log("fight request %d not sent: the line-up holds %zu slots", command, lineUp.size());
        return;
    }
    Json::Value body;
    body["guankaId"] = barrierId;
    body["flag"] = formation->isFormationChanged() ? 1 : 0;
    body["petIdList"] = Json::Value(Json::arrayValue);
    for (int heroId : lineUp) body["petIdList"].append(heroId);
    tagCombo_Skill_Param best;
    body["maxCombo"] = formation->calcMaxCombo(best);
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void FightController::sendPVEFightMsg(int barrierId) { sendLineUpFight(kPveFight, barrierId); }

void FightController::sendActivityFightMsg(int barrierId) { sendLineUpFight(kActivityFight, barrierId); }

void FightController::sendTowerFightMsg(int barrierId) { sendLineUpFight(kTowerFight, barrierId); }

void FightController::sendTrailFightMsg(int level) {
    Json::Value body;
    body["hardLevel"] = level;
    SocketCommunicator::getInstance()->sendMessage(kTrailFight, reply::compact(body).c_str());
}

template <typename Add>
void FightController::parseFighters(const Json::Value& list, int side, Add add) {
    std::set<int> used;
    for (const Json::Value& object : list) {
        const int position = positionOf(object);
        if (position < 0 || position >= kGridSize || used.count(position) > 0) {
            engine::log("fight data: fighter %d left out, position %d is off the grid or taken", readInt(object, "id"),
                        position);
            continue;
        }
        used.insert(position);
        Fighter* fighter = Fighter::create();
        fighter->setSide(side);
        parseFighter(object, fighter);
        add(fighter);
    }
}

void FightController::parseHeroList(const Json::Value& side) {
    FightModel* model = FightModel::getInstance();
    model->setMyTotalSp(readInt(side, "nuqi"));
    model->setMyFirstValue(readInt(side, "totalSpeed"));
    engine::log("===============init HeroList: curSp=%d  speed:%d===============", model->getMyTotalSp(),
                model->getMyFirstValue());
    model->clearHero();
    parseFighters(reply::array(side, "petList"), kMySide, [model](Fighter* f) { model->addHero(f); });
}

void FightController::praseMonsterList(const Json::Value& side) {
    FightModel* model = FightModel::getInstance();
    model->setEnemyTotalSp(readInt(side, "nuqi"));
    model->setEnemyFirstValue(readInt(side, "totalSpeed"));
    engine::log("===============init MonsterList: curSp=%d  speed:%d===============", model->getEnemyTotalSp(),
                model->getEnemyFirstValue());
    model->clearMonster();
    parseFighters(reply::array(side, "monsterList"), kEnemySide, [model](Fighter* f) { model->addMonster(f); });
}

void FightController::parseAssistList(const Json::Value& assist) {
    FightModel* model = FightModel::getInstance();
    model->clearAssist();
    int iff = readInt(assist, "iff");
    const int round = readInt(assist, "monsterRound");
    // There are two sides: any side above the player's is the enemy's.
    if (iff > kEnemySide) iff = kEnemySide;
    model->setAssistSide(iff);
    model->setAssistEnterRound(round);
    if (iff < 0 || round < 1) return;
    parseFighters(reply::array(assist, "assitList"), iff, [model](Fighter* f) { model->addAssist(f); });
}

void FightController::parseFighter(const Json::Value& object, Fighter* fighter) {
    const int heroId = readInt(object, "id");
    const int resId = readInt(object, "resID");
    const int position = positionOf(object);
    fighter->setHeroID(heroId);
    fighter->setResID(resId);
    fighter->setName(reply::toString(object, "name").c_str());
    fighter->setIndex(position);
    ENGINE_LOG_DEBUG("===========heroId=%d, resId=%d, pos=%d============", heroId, resId, position);

    const int tagTyp = readInt(object, "tagTyp");
    const int atkTyp = readInt(object, "atkTyp");
    const int jobTyp = readInt(object, "jobTyp");
    const int sexTyp = readInt(object, "sexTyp");
    const int pdd = readInt(object, "pdd");
    const int atk = readInt(object, "atk");
    const long long hp = readInt64(object, "hp");
    const long long curHp = readInt64(object, "curHp");
    const int mdd = readInt(object, "mdd");
    const float criPrb = readFloat(object, "criPrb");
    const float criCoe = readFloat(object, "criCoe");
    const float ctrPrb = readFloat(object, "ctrPrb");
    const float miss = readFloat(object, "miss");
    const float hit = readFloat(object, "hit");
    const float criRes = readFloat(object, "criRes");
    const float damCoe = readFloat(object, "damCoe");
    const float damRes = readFloat(object, "damRes");
    ENGINE_LOG_DEBUG(
        "nTagTyp=%d, nAtkTyp=%d, nPdd=%d, nAtk=%d, nMaxHP=%lld, currHp=%lld, nMdd=%d, fCriPrb=%f, "
        "fCriCoe=%f, fCtrPrb=%f, fDodgePrb=%f, fHitPrb=%f, fCriRes=%f, fDamCoe=%f, fDamRes= %f",
        tagTyp, atkTyp, pdd, atk, hp, curHp, mdd, criPrb, criCoe, ctrPrb, miss, hit, criRes, damCoe, damRes);
    fighter->setTagType(tagTyp);
    fighter->setAtkType(atkTyp);
    fighter->setJobTyp(jobTyp);
    fighter->setSexTyp(sexTyp);
    fighter->setPdd(pdd);
    fighter->setAtk(atk);
    fighter->setMaxHP(hp);
    fighter->setCurrHP(curHp);
    fighter->setInitialHp(curHp);
    fighter->setMdd(mdd);
    fighter->setCriPrb(criPrb);
    fighter->setCriCoe(criCoe);
    fighter->setCtrPrb(ctrPrb);
    fighter->setDodgePrb(miss);
    fighter->setHitPrb(hit);
    fighter->setCriRes(criRes);
    fighter->setDamCoe(damCoe);
    fighter->setDamRes(damRes);

    const int normalId = readInt(object, "atkID");
    const int activeId = readInt(object, "a_sklID");
    const int rushId = readInt(object, "p1_sklID");
    const int triggerId = readInt(object, "p3_sklID");
    ENGINE_LOG_DEBUG("normalSkillId=%d, activeSkillId=%d, rushSkillId=%d, triggerSkillId=%d", normalId, activeId,
                     rushId, triggerId);
    fighter->setNormalSkill(normalId);
    fighter->setActiveSkill(activeId);
    fighter->setRushSkill(rushId);
    fighter->setTriggerSkill(triggerId);
}

void FightController::sendCommonFightMsg(int fightId) {
    Json::Value body;
    body["fightId"] = fightId;
    SocketCommunicator::getInstance()->sendMessage(kCommonFight, reply::compact(body).c_str());
}
