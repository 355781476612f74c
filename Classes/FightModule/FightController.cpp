/*
 * Carries a battle's traffic with the server: it requests a fight, fills FightModel from the
 * reply, then reports the outcome and applies what the server grants. onRecvMessage sorts the
 * replies by command. A settlement goes out through sendSettlement, which notes the awaited
 * command and starts a clock; a reply, a refusal or the time-out ends that wait. m_pSceneFight is
 * the battle scene waiting for its result, mStrandedScene the one waiting for a failure message to
 * be confirmed, and forgetScene must clear both when a scene goes away.
 */
#include "FightModule/FightController.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ArenaModule/PvpModel.h"
#include "BossModule/BossModel.h"
#include "FightModule/tagSettlementInfo.h"
#include "Communication/SocketCommunicator.h"
#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/IFightSettlement.h"
#include "FormationModule/FormationModel.h"
#include "GiftMall/GiftPopModel.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/LoveModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Navigation/Routes.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// The value of a key that holds a number, or null: a missing key reads as the default,
// one with a value that is no number too, with a line saying so.
const Json::Value* numberAt(const Json::Value& object, const char* key) {
    if (!object.isObject()) return nullptr;
    const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
    if (value == nullptr) return nullptr;
    // A value that is no number falls back to the default passed in, so two different defaults
    // give two answers: such a value reads as 0 and then as 1, while a stored 5 reads as 5 both
    // times.
    if (reply::asDouble(*value, 0.0) == reply::asDouble(*value, 1.0)) return value;
    engine::log("fight data: \"%s\" is not a number", key);
    return nullptr;
}

int readInt(const Json::Value& object, const char* key) {
    const Json::Value* value = numberAt(object, key);
    return value != nullptr ? reply::asInt(*value) : 0;
}

// A fighter's count, bounded to the battle's range with a line naming the fighter and the
// field: the battle counts in 32 bits and holds life in 64, and a value past either would
// reach its arithmetic as some other number.
template <typename Count>
Count readFighterCount(const Json::Value& object, const char* key, int heroId) {
    const Json::Value* value = numberAt(object, key);
    if (value == nullptr) return 0;
    // The two branches share a 64-bit type, so the result is narrowed back to Count; for int it
    // came from asInt and already fits.
    const Count bounded = std::is_same<Count, int>::value ? reply::asInt(*value) : reply::asInt64(*value);
    const double number = reply::asDouble(*value);
    // The check uses the double, which still shows the size of the value as sent: 3000000000 in an
    // int field is above 2147483647 and gets logged, yet the fighter is kept with the bounded
    // value.
    if (number > static_cast<double>(std::numeric_limits<Count>::max()) ||
        number < static_cast<double>(std::numeric_limits<Count>::min())) {
        engine::log("fight data: fighter %d's \"%s\" %s is beyond what the battle holds; taken as %lld", heroId, key,
                    reply::compact(*value).c_str(), static_cast<long long>(bounded));
    }
    return bounded;
}

float readFloat(const Json::Value& object, const char* key) {
    const Json::Value* value = numberAt(object, key);
    return value != nullptr ? static_cast<float>(reply::asDouble(*value)) : 0.0f;
}

int positionOf(const Json::Value& object) { return readInt(object, "pos"); }

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// A new kind of fight must be listed here, or onRecvMessage passes its reply on to the settlement
// switch, which ignores it.
bool isFightStart(int command) {
    switch (command) {
        case FightController::kPveFight:
        case FightController::kPvpFight:
        case FightController::kTowerFight:
        case FightController::kTrailFight:
        case FightController::kCommonFight:
        case FightController::kRobFight:
        case FightController::kActivityFight:
        case FightController::kBossFight:
        case FightController::kGroupBossFight: return true;
        default: return false;
    }
}

void backToMainCity() {
    // The pushed scenes go first, so that none of them stays stacked beneath the loading scene.
    engine::Director::getInstance()->popToRootScene();
    routes::mainCityLoading.replace();
}

void openBossScene() { routes::bossScene.replace(); }

// The one message of a failure; `then` runs on its confirm, or at once when no scene can
// show it (nothing would be left to confirm).
void showThen(const std::string& message, void (*then)()) {
    // The callback holds only a pointer to a free function, so it stays valid however long the
    // message is open, even if the controller is gone by then.
    if (CustomPop::create(
            message, [then](engine::Ref*, CustomRetType) { then(); }, CustomPopType::Ok) == nullptr) {
        then();
    }
}

void leaveStrandedScene() {
    // The controller or the scene may be gone by the time the message is confirmed, so both are
    // checked. Taking the scene also clears it, which keeps jumpScene from running twice for one
    // failure.
    FightController* controller = FightController::existingInstance();
    if (controller == nullptr) return;
    if (IFightSettlement* scene = controller->takeStrandedScene()) scene->jumpScene();
}

}  // namespace

// Times the wait for a settlement in real seconds: the battle's speed and slow motion
// scale the scheduler's time, not the server's.
class FightController::WaitClock : public engine::Ref {
public:
    static constexpr const char* kKey = "FightController::settlementWait";

    explicit WaitClock(FightController* owner) : mOwner(owner) {}
    // The scheduled callback captures this, so it has to be removed before the clock dies.
    ~WaitClock() override { stop(); }

    void start() {
        // Each settlement gets the full wait. The zero interval makes the scheduler call tick once
        // a frame.
        mElapsed = 0.0f;
        engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { tick(dt); }, this, 0.0f, false,
                                                                  mKey);
    }
    void stop() { engine::Director::getInstance()->getScheduler()->unschedule(mKey, this); }

private:
    void tick(float dt) {
        const float scale = engine::Director::getInstance()->getScheduler()->getTimeScale();
        // dt arrives already scaled: at double speed a step of 0.1 s stands for 0.05 s of real
        // time. A scale of zero cannot be divided by, so dt is then taken as it is.
        mElapsed += scale > 0.0f ? dt / scale : dt;
        if (mElapsed < kSettlementWaitSeconds) return;
        // Stopped before the owner is told: a stop placed after the call would also end a new wait
        // started from inside it.
        stop();
        mOwner->onWaitTimedOut();
    }

    FightController* const mOwner;
    // Made once: every settlement starts and stops the clock.
    const std::string mKey = kKey;
    float mElapsed = 0.0f;
};

// Listens to the socket for its whole life; the destructor has to take the listener off again, or
// the communicator would call a dead object.
FightController::FightController() : mWaitClock(new WaitClock(this)) {
    SocketCommunicator::getInstance()->addListener(this);
}

FightController::~FightController() { SocketCommunicator::getInstance()->removeListener(this); }

// Sends the current formation together with the stage, for the three fights that differ only in
// their command.
void FightController::sendLineUpFight(int command, int barrierId) {
    // The reply is heard only by a controller that exists.
    getInstance();
    FormationModel* formation = FormationModel::getInstance();
    std::vector<int> lineUp;
    formation->getFormation(lineUp, false);
    // A line-up of the wrong size is logged and nothing is sent, so no reply will follow either.
    if (lineUp.size() != static_cast<size_t>(kFormationPosCount)) {
        engine::log("fight request %d not sent: the line-up holds %zu slots", command, lineUp.size());
        return;
    }
    Json::Value body;
    body["guankaId"] = barrierId;
    body["flag"] = formation->isFormationChanged() ? 1 : 0;
    body["petIdList"] = Json::Value(Json::arrayValue);
    for (int heroId : lineUp) body["petIdList"].append(heroId);
    // calcMaxCombo needs a place to put the combo it finds; only the number it returns goes to the
    // server.
    tagCombo_Skill_Param best;
    body["maxCombo"] = formation->calcMaxCombo(best);
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void FightController::sendPVEFightMsg(int barrierId) { sendLineUpFight(kPveFight, barrierId); }

void FightController::sendActivityFightMsg(int barrierId) { sendLineUpFight(kActivityFight, barrierId); }

void FightController::sendTowerFightMsg(int barrierId) { sendLineUpFight(kTowerFight, barrierId); }

void FightController::sendTrailFightMsg(int level) {
    getInstance();
    Json::Value body;
    body["hardLevel"] = level;
    SocketCommunicator::getInstance()->sendMessage(kTrailFight, reply::compact(body).c_str());
}

void FightController::sendCommonFightMsg(int fightId) {
    Json::Value body;
    body["fightId"] = fightId;
    const std::string text = reply::compact(body);
    engine::log("%s", text.c_str());
    SocketCommunicator::getInstance()->sendMessage(kCommonFight, text.c_str());
}

void FightController::sendRobFightMsg(int enemyId) {
    Json::Value body;
    body["enemyId"] = enemyId;
    SocketCommunicator::getInstance()->sendMessage(kRobFight, reply::compact(body).c_str());
}

void FightController::sendPVPFightMsg(int enemyOrderNum, int myOrderNum, int enemyId) {
    Json::Value body;
    body["enemyOrderNum"] = enemyOrderNum;
    body["myOrderNum"] = myOrderNum;
    body["enemyId"] = enemyId;
    SocketCommunicator::getInstance()->sendMessage(kPvpFight, reply::compact(body).c_str());
}

void FightController::sendBossFightMsg(int bossId) {
    Json::Value body;
    body["bossId"] = bossId;
    SocketCommunicator::getInstance()->sendMessage(kBossFight, reply::compact(body).c_str());
}

void FightController::sendGroupBossFightMsg() { SocketCommunicator::getInstance()->sendMessage(kGroupBossFight, ""); }

// The parsers' results are dropped here, because each parser deals with its own failures. A
// command that is neither a fight start nor a settlement is ignored.
void FightController::onRecvMessage(int command, const char* json) {
    if (isFightStart(command)) {
        parseFightData(command, json);
        return;
    }
    switch (command) {
        // These two share a parser but pass on the command itself, because it is matched against
        // the one awaited.
        case kPveSettlement:
        case kActivitySettlement: parseSettlementConfirm(command, json); break;
        case kTowerSettlement: parseTowerSettlement(json); break;
        case kPvpSettlement: parsePvpSettlementConfirm(json); break;
        case kTrailSettlement: parseTrailSettlement(json); break;
        case kRobSettlement: parseRobSettlement(json); break;
        case kBossSettlement: parseBossSettlement(json); break;
        case kGroupBossSettlement: parseGroupBossSettlement(json); break;
        default: break;
    }
}

// Returns true when the fight cannot start and false once the model is filled. Both failure paths
// leave before FightModel is touched, so a bad reply does not leave it half filled.
bool FightController::parseFightData(int command, const char* text) {
    Json::Value root;
    if (text == nullptr || !reply::parse(text, root) || !root.isObject()) {
        engine::log("fight start %d: the reply is no JSON object", command);
        failFightStart(commonText(kTextUnreadable));
        return true;
    }
    // A reply without "result" reads as 0 and is refused like any other failure.
    if (reply::toInt(root, "result", 0) != 1) {
        const std::string msg = reply::toString(root, "msg");
        engine::log("-----recvMessage error: msg=%s-----", msg.c_str());
        failFightStart(msg);
        return true;
    }
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& info = reply::object(data, "fightInfo");
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    parseHeroList(reply::object(info, "petsInfo"));
    praseMonsterList(reply::object(info, "monstersInfo"));
    parseAssistList(reply::object(info, "assitsInfo"));
    FightModel* model = FightModel::getInstance();
    model->setSkipFlag(readInt(info, "skipFlag"));
    // Only the arena's start counts its challenges; any other would zero the count.
    if (command == kPvpFight && reply::has(data, "lessCount")) {
        PvpModel::getInstance()->getPvpCount() = readInt(data, "lessCount");
    }
    // Comes last so that observers find both sides, the assists and the skip flag in place.
    model->notifyObservers(nullptr);
    return false;
}

void FightController::failFightStart(const std::string& message) {
    // The way back waits for the confirm: a scene change now would take the message with it.
    showThen(message, backToMainCity);
}

template <typename Add>
void FightController::parseFighters(const Json::Value& list, int side, Add add) {
    // Positions are compared within this one list only: a hero and a monster may both stand on 3,
    // but a second hero sent for 3 is left out and the first keeps the place.
    std::set<int> used;
    for (const Json::Value& object : list) {
        const int position = positionOf(object);
        // Valid positions run from 0 to kGridSize - 1. A missing "pos" reads as 0 and so claims
        // the first cell if that is still free.
        if (position < 0 || position >= kGridSize || used.count(position) > 0) {
            engine::log("fight data: fighter %d left out, position %d is off the grid or taken", readInt(object, "id"),
                        position);
            continue;
        }
        used.insert(position);
        Fighter* fighter = Fighter::create();
        fighter->setSide(side);
        parseFighter(object, fighter);
        // The fighter reaches FightModel only after parseFighter has filled it.
        add(fighter);
    }
}

void FightController::parseHeroList(const Json::Value& side) {
    FightModel* model = FightModel::getInstance();
    model->setMyTotalSp(readInt(side, "nuqi"));
    model->setMyFirstValue(readInt(side, "totalSpeed"));
    engine::log("===============init HeroList: curSp=%d  speed:%d===============", model->getMyTotalSp(),
                model->getMyFirstValue());
    // Emptied before the new list is read, so a reply without heroes leaves the side empty instead
    // of keeping those of the last fight.
    model->clearHero();
    parseFighters(reply::array(side, "petList"), kMySide, [model](Fighter* f) { model->addHero(f); });
}

// Does for the enemy what parseHeroList does for the player. The points and speed keys are the
// same, but the fighters come under "monsterList".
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
    // Cleared ahead of the early return, so a fight without assists does not inherit those of the
    // last one.
    model->clearAssist();
    int iff = readInt(assist, "iff");
    const int round = readInt(assist, "monsterRound");
    // There are two sides: any side above the player's is the enemy's.
    if (iff > kEnemySide) iff = kEnemySide;
    // Side and round are written in every case, so the values of the last fight are replaced even
    // when no assist follows.
    model->setAssistSide(iff);
    model->setAssistEnterRound(round);
    // A missing "monsterRound" reads as 0 and means no assists, as does a negative side. An iff of
    // 4 with round 2 passes: the side has become kEnemySide and the list is read for it.
    if (iff < 0 || round < 1) return;
    parseFighters(reply::array(assist, "assitList"), iff, [model](Fighter* f) { model->addAssist(f); });
}

// A field that is missing or no number becomes 0 and does not keep the fighter out of the battle,
// so wrong data shows up in the log lines rather than as a failed start.
void FightController::parseFighter(const Json::Value& object, Fighter* fighter) {
    const int heroId = readInt(object, "id");
    const int resId = readInt(object, "resID");
    const int position = positionOf(object);
    fighter->setHeroID(heroId);
    fighter->setResID(resId);
    fighter->setName(reply::toString(object, "name").c_str());
    fighter->setIndex(position);
    ENGINE_LOG_DEBUG("===========heroId=%d, resId=%d, pos=%d============", heroId, resId, position);

    // Both readers carry the hero id, so that a value out of range is logged with the fighter it
    // belongs to. Only the two life totals need the 64-bit one.
    const auto count = [&object, heroId](const char* key) { return readFighterCount<int>(object, key, heroId); };
    const auto life = [&object, heroId](const char* key) { return readFighterCount<long long>(object, key, heroId); };
    const int tagTyp = count("tagTyp");
    const int atkTyp = count("atkTyp");
    const int jobTyp = count("jobTyp");
    const int sexTyp = count("sexTyp");
    const int pdd = count("pdd");
    const int atk = count("atk");
    const long long hp = life("hp");
    const long long curHp = life("curHp");
    const int mdd = count("mdd");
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
    // The initial life is what the fighter enters with, not its maximum: hp 1000 with curHp 400
    // gives 400 here and as current life.
    fighter->setInitialHp(curHp);
    fighter->setMdd(mdd);
    fighter->setCriPrb(criPrb);
    fighter->setCriCoe(criCoe);
    fighter->setCtrPrb(ctrPrb);
    // The reply's "miss" goes into the dodge chance and its "hit" into the hit chance.
    fighter->setDodgePrb(miss);
    fighter->setHitPrb(hit);
    fighter->setCriRes(criRes);
    fighter->setDamCoe(damCoe);
    fighter->setDamRes(damRes);

    // Skill ids pass the same range check as the counts. The p1 skill fills the rush slot and the
    // p3 skill the trigger slot; a missing key hands 0 to the setter.
    const int normalId = count("atkID");
    const int activeId = count("a_sklID");
    const int rushId = count("p1_sklID");
    const int triggerId = count("p3_sklID");
    ENGINE_LOG_DEBUG("normalSkillId=%d, activeSkillId=%d, rushSkillId=%d, triggerSkillId=%d", normalId, activeId,
                     rushId, triggerId);
    fighter->setNormalSkill(normalId);
    fighter->setActiveSkill(activeId);
    fighter->setRushSkill(rushId);
    fighter->setTriggerSkill(triggerId);
}

// Fills body with the keys of this kind of fight and returns the command to send it under. A
// result of 0 means there is nothing to send, and handleSettlement then stops.
int FightController::settlementBody(FIGHT_TYPE type, int id, int stars, Json::Value& body) {
    switch (type) {
        case FIGHT_TYPE_CHAPTER:
        case FIGHT_TYPE_TREASURE_MAP:
        case FIGHT_TYPE_TOWER:
            body["guankaId"] = id;
            body["flag"] = stars;
            // Three types share this body, but only the tower has a command of its own; chapter
            // and treasure map both settle as kPveSettlement.
            return type == FIGHT_TYPE_TOWER ? kTowerSettlement : kPveSettlement;
        case FIGHT_TYPE_ACTIVITY:
            body["guankaId"] = id;
            body["flag"] = stars;
            body["totalDam"] = FightModel::getInstance()->getTotalDamage();
            return kActivitySettlement;
        case FIGHT_TYPE_ARENA: body["flag"] = stars; return kPvpSettlement;
        case FIGHT_TYPE_TRAIL: {
            FightModel* model = FightModel::getInstance();
            body["succFlag"] = stars;
            // The trail reports the state in which the fight ended: the points left to the player
            // and the life left to each fighter.
            body["nuqi"] = model->getMyTotalSp();
            // Every fighter of both sides, the dead included.
            const auto fighters = [](RefList<Fighter>& list) {
                Json::Value out(Json::arrayValue);
                for (Fighter* fighter : list) {
                    if (fighter == nullptr) continue;
                    Json::Value entry;
                    entry["petId"] = fighter->getHeroID();
                    // Life is a 64-bit count sent as a double, which holds whole numbers exactly
                    // up to 2^53.
                    entry["hp"] = static_cast<double>(fighter->getCurrHP());
                    out.append(entry);
                }
                return out;
            };
            body["petList"] = fighters(model->getHeroList());
            body["enemyList"] = fighters(model->getMonsterList());
            return kTrailSettlement;
        }
        case FIGHT_TYPE_ROB:
            body["fightId"] = RobModel::getInstance()->getRobFightId();
            // The key is all lower case here, while the trail and the bosses use "succFlag". JSON
            // keys are case-sensitive, so each must stay as its own command has it.
            body["succflag"] = stars;
            return kRobSettlement;
        default:
            // The maze and the tutorial end locally; the bosses settle through their own call.
            return 0;
    }
}

// Serves the two boss types only; for any other it returns 0 and leaves body untouched.
int FightController::bossSettlementBody(int succFlag, int bossId, int totalDam, FIGHT_TYPE type, Json::Value& body) {
    if (type != FIGHT_TYPE_WORLD_BOSS && type != FIGHT_TYPE_GROUP_BOSS) return 0;
    body["succFlag"] = succFlag;
    body["bossId"] = bossId;
    body["totalDam"] = totalDam;
    return type == FIGHT_TYPE_WORLD_BOSS ? kBossSettlement : kGroupBossSettlement;
}

// When there is nothing to send, no wait begins and m_pSceneFight keeps its value. Otherwise the
// scene is stored before the send, so that it is there when the reply comes.
void FightController::handleSettlement(FIGHT_TYPE type, int id, int stars, IFightSettlement* scene) {
    Json::Value body;
    const int command = settlementBody(type, id, stars, body);
    if (command == 0) return;
    m_pSceneFight = scene;
    sendSettlement(command, body);
}

void FightController::setBossFightSettlement(int succFlag, int bossId, int totalDam, FIGHT_TYPE type,
                                             IFightSettlement* scene) {
    Json::Value body;
    const int command = bossSettlementBody(succFlag, bossId, totalDam, type, body);
    if (command == 0) return;
    // Only the group boss reports back to its battle scene. The world boss reply opens the boss
    // scene instead, so no scene is kept for it.
    if (command == kGroupBossSettlement) m_pSceneFight = scene;
    sendSettlement(command, body);
}

void FightController::sendSettlement(int command, const Json::Value& body) {
    // The awaited command and the clock are set before the message leaves, so that even an
    // immediate reply finds its wait. There is room for one command, so a second settlement takes
    // the place of the first.
    mPendingSettlement = command;
    mWaitClock->start();
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

// Sorts a reply into accepted, refused or unreadable and deals with both failures itself, so a
// parser goes on only after Accepted. An awaited failure ends the wait through failSettlement; one
// that is not awaited leaves the current wait and scene alone.
FightController::Read FightController::readSettlement(int command, const char* text, Json::Value& root) {
    const bool awaited = waitsFor(command);
    if (text == nullptr || !reply::parse(text, root) || !root.isObject()) {
        engine::log("fight settlement %d: the reply is no JSON object", command);
        if (awaited) failSettlement(commonText(kTextUnreadable));
        return Read::Unreadable;
    }
    if (reply::toInt(root, "result", 0) == 1) return Read::Accepted;
    // A refusal can arrive after the time-out, when failSettlement has already run for it; it goes
    // to throwException and does not strand a scene a second time.
    if (!awaited) {
        throwException(root);
        return Read::Refused;
    }
    const std::string msg = reply::toString(root, "msg");
    engine::log("-----recvMessage error: msg=%s-----", msg.c_str());
    failSettlement(msg);
    return Read::Refused;
}

// Ends the wait for this command and hands out the stored scene once, leaving m_pSceneFight null.
// The result is null when the command is not awaited, as with a reply after the time-out, or when
// no scene was stored.
IFightSettlement* FightController::takeScene(int command) {
    if (!waitsFor(command)) return nullptr;
    endWait();
    return std::exchange(m_pSceneFight, nullptr);
}

void FightController::endWait() {
    mPendingSettlement = 0;
    mWaitClock->stop();
}

void FightController::failSettlement(const std::string& message) {
    // Read before endWait, which sets mPendingSettlement to 0.
    const bool worldBoss = mPendingSettlement == kBossSettlement;
    endWait();
    if (worldBoss) {
        showThen(message, openBossScene);
        return;
    }
    // The scene is set aside, not dropped, because it is left only once the message is confirmed.
    // This must precede showThen, which runs leaveStrandedScene at once when no message can be
    // shown.
    mStrandedScene = std::exchange(m_pSceneFight, nullptr);
    showThen(message, leaveStrandedScene);
}

void FightController::onWaitTimedOut() {
    // Logged first, since failSettlement clears the command named here.
    engine::log("fight settlement %d: no reply after %.0f s", mPendingSettlement, kSettlementWaitSeconds);
    failSettlement(commonText(kTextNoAnswer));
}

// To be called before a scene given to this controller is destroyed; afterwards neither a reply
// nor a confirmed message can reach it. Null is turned away because it would match an empty
// m_pSceneFight and end a wait.
void FightController::forgetScene(IFightSettlement* scene) {
    if (scene == nullptr) return;
    if (m_pSceneFight == scene) {
        m_pSceneFight = nullptr;
        // The world boss settles without a scene, so its wait goes on when a scene goes away.
        if (mPendingSettlement != kBossSettlement) endWait();
    }
    if (mStrandedScene == scene) mStrandedScene = nullptr;
}

IFightSettlement* FightController::takeStrandedScene() { return std::exchange(mStrandedScene, nullptr); }

// Serves the chapter, activity and tower settlements. It asks for an awaited command and a stored
// scene before reading anything, so a late reply changes no model. True is returned only for a
// refusal; an unreadable reply gives false.
bool FightController::parseSettlementConfirm(int command, const char* text) {
    if (!waitsFor(command)) return false;
    if (m_pSceneFight == nullptr) {
        endWait();
        return false;
    }
    Json::Value root;
    const Read read = readSettlement(command, text, root);
    if (read != Read::Accepted) return read == Read::Refused;

    const Json::Value& data = reply::object(root, "data");
    MainModel* main = MainModel::getInstance();
    MainParam* player = main->getMainParam();
    // A total the reply lacks keeps the player's own.
    const int power = reply::has(data, "power") ? reply::toInt(data, "power") : player->power;
    const int energy = reply::has(data, "energy") ? reply::toInt(data, "energy") : player->energy;
    const int gold = reply::has(data, "gold") ? reply::toInt(data, "gold") : player->gold;
    const int coin = reply::has(data, "coin") ? reply::toInt(data, "coin") : player->coin;
    tagSettlementInfo record;
    record.curPower = power;
    record.curEnergy = energy;
    record.curGold = gold;
    record.curCoin = coin;
    // Gains are held at zero or above, while the totals are taken as sent.
    record.getCoin = std::max(0, reply::toInt(data, "getCoin"));
    record.getExp = std::max(0, reply::toInt(data, "getExp"));
    record.pkgSize = reply::toInt(data, "pkgsize");
    record.pkgUseSize = reply::toInt(data, "pkgUsesize");
    record.completionPercent = FightModel::getInstance()->getCompletionPercent();

    const int shopEnd = reply::toInt(data, "guankaStoreTime");
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    shop->setStamp(shopEnd);
    // The shop is switched on only while its end lies ahead; a time already passed leaves both
    // show flags as they were.
    if (LocalTimer::getInstance()->getCurServerTime() < shopEnd) {
        shop->setIsMainShow(true);
        shop->setIsInterShow(true);
    }
    LoveModel::getInstance()->addNewPetId(reply::toInt(data, "qingyuanPetId"), true);
    for (const Json::Value& item : reply::array(data, "getItemList")) {
        // emplace keeps the first entry of an id: amounts 2 and then 3 for the same id are
        // recorded as 2.
        record.itemMap.emplace(reply::toInt(item, "id"), reply::toInt(item, "amount"));
    }
    const Json::Value& rewards = reply::array(root, "rewards");
    // Three rewards at most are taken; with fewer, the remaining slots keep their initial values.
    for (Json::ArrayIndex i = 0; i < rewards.size() && i < 3; ++i) record.rewards[i] = reply::asInt(rewards[i]);

    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    // A total the reply lacked is written back unchanged: with 300 gold held and no "gold" sent,
    // 300 is set again.
    main->setPower(power);
    main->setEnergy(energy);
    main->setGold(gold, false);
    main->setSilver(coin);
    if (reply::has(data, "starNum")) player->starNum = reply::toInt(data, "starNum");
    // Follows the totals and the star count, so that observers read them all up to date.
    main->notifyObservers(nullptr);
    if (!GuideManager::getInstance()->isGuide(kGuideFightEnd)) GiftPopModel::getInstance()->parseGiftPopData(data);

    // The result is used without a null test, relying on the two checks at the top. Nothing placed
    // between them and this call may end the wait or forget the scene.
    takeScene(command)->onSettlementConfirmed(record);
    return false;
}

bool FightController::parseTowerSettlement(const char* text) { return parseSettlementConfirm(kTowerSettlement, text); }

bool FightController::parsePvpSettlementConfirm(const char* text) {
    Json::Value root;
    const Read read = readSettlement(kPvpSettlement, text, root);
    if (read != Read::Accepted) return read == Read::Refused;
    const Json::Value& data = reply::object(root, "data");
    // Before the scene hears of it, so that its settlement shows the new rank.
    PvpModel::getInstance()->parsepvpSetMentAccountsData(data);
    IFightSettlement* scene = takeScene(kPvpSettlement);
    // The ranking is taken from any accepted reply, but the gains below are applied only while a
    // scene waits for them.
    if (scene == nullptr) return false;
    tagSettlementInfo record;
    record.getCoin = reply::toInt(data, "getCoin");
    record.getExp = reply::toInt(data, "getExp");
    const Json::Value& change = reply::object(data, "changeInfo");
    std::vector<tagTOOL_New_INFO> gained;
    // updateToolJsonData fills gained, and the record lists those entries by template id.
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    for (const tagTOOL_New_INFO& item : gained) record.itemMap.emplace(item.templateId, item.count);
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    scene->onSettlementConfirmed(record);
    return false;
}

bool FightController::parseTrailSettlement(const char* text) {
    Json::Value root;
    const Read read = readSettlement(kTrailSettlement, text, root);
    if (read != Read::Accepted) return read == Read::Refused;
    const Json::Value& data = reply::object(root, "data");
    tagSettlementInfo record;
    // A difference of totals; a reply without a total gained nothing.
    const int coinBefore = MainModel::getInstance()->getMainParam()->coin;
    record.getCoin = reply::has(data, "coin") ? reply::toInt(data, "coin") - coinBefore : 0;
    record.getScore = reply::toInt(data, "getScore");
    MainModel::getInstance()->updateData(data, nullptr);
    TowerModel* tower = TowerModel::getInstance();
    // An eventTyp of -1 stands for no event; any other value marks a buff as triggered.
    tower->setBuffTriggered(reply::toInt(data, "eventTyp") != -1);
    std::vector<std::pair<int, int>> offers;
    for (const Json::Value& buff : reply::array(data, "buffList")) {
        offers.emplace_back(reply::toInt(buff, "id"), reply::toInt(buff, "cost"));
    }
    // Also called with an empty list when the reply offers no buffs, so the tower hears of that
    // too.
    tower->updateBuffContent(std::move(offers));
    // The models above are updated even when the command is no longer awaited; only the report to
    // the scene depends on the wait.
    if (IFightSettlement* scene = takeScene(kTrailSettlement)) scene->onSettlementConfirmed(record);
    return false;
}

bool FightController::parseRobSettlement(const char* text) {
    Json::Value root;
    const Read read = readSettlement(kRobSettlement, text, root);
    if (read != Read::Accepted) return read == Read::Refused;
    const Json::Value& data = reply::object(root, "data");
    // The rest timer starts after a won and a lost plunder alike, so it stands ahead of the
    // branch.
    RobController::getInstance()->startRestTimer(reply::toInt(data, "avoidtime"));
    tagSettlementInfo record;
    MainModel* main = MainModel::getInstance();
    if (reply::toInt(data, "flag") >= 1) {
        main->updateData(data, nullptr);
        HeroModel::getInstance()->updateData(reply::array(data, "petList"));
        ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
        record.getCoin = reply::toInt(data, "getCoin");
        record.getExp = reply::toInt(data, "getExp");
        record.robflag = reply::toInt(data, "robflag") >= 1;
        const int fragId = reply::toInt(data, "fragId");
        // An id below 1 means no fragment was gained, and the record's item map stays empty.
        if (fragId >= 1) record.itemMap[fragId] = reply::toInt(data, "fragAmount");
    } else {
        // A lost plunder costs energy only; a reply without the total keeps the player's.
        if (reply::has(data, "energy")) main->setEnergy(reply::toInt(data, "energy"));
        main->notifyObservers(nullptr);
    }
    if (IFightSettlement* scene = takeScene(kRobSettlement)) scene->onSettlementConfirmed(record);
    return false;
}

bool FightController::parseBossSettlement(const char* text) {
    // Null is replaced because %s must not be given a null pointer; readSettlement handles a null
    // text itself.
    engine::log("%s", text != nullptr ? text : "");
    Json::Value root;
    const Read read = readSettlement(kBossSettlement, text, root);
    if (read != Read::Accepted) return read == Read::Refused;
    // endWait is enough here, as no scene was stored for this fight. A reply that is not awaited
    // still updates BossModel below.
    if (waitsFor(kBossSettlement)) endWait();
    const Json::Value& data = reply::object(root, "data");
    BossModel* boss = BossModel::getInstance();
    boss->m_endFlag = reply::toInt(data, "endflag");
    // With the end flag set, the data goes to parseEndLastFightToScene, and the boss list, the
    // cool-down and the result flag are left alone.
    if (boss->m_endFlag == 1) {
        openBossScene();
        boss->parseEndLastFightToScene(data);
        return false;
    }
    if (reply::toInt(data, "winflag") != 0) {
        const int index = boss->m_fightBossIndex;
        // The boss is found by the index BossModel remembers, not by the reply, so it is checked
        // against the list as it is now; an index outside would write beyond the vector.
        if (index >= 0 && index < static_cast<int>(boss->m_bossInfos.size())) {
            boss->m_bossInfos[index].stat = 2;
        } else {
            engine::log("world boss: the boss fought, %d, is not listed", index);
        }
    }
    // Cool-down and result flag are set before the scene opens, so that it finds them in the
    // model.
    boss->m_cdSeconds = reply::toInt(data, "CDSeconds");
    boss->m_showFightResult = true;
    openBossScene();
    return false;
}

bool FightController::parseGroupBossSettlement(const char* text) {
    Json::Value root;
    const Read read = readSettlement(kGroupBossSettlement, text, root);
    if (read != Read::Accepted) return read == Read::Refused;
    // Taken before any model is touched: without a waiting scene the reply ends here, and no item,
    // coin or hero is updated.
    IFightSettlement* scene = takeScene(kGroupBossSettlement);
    if (scene == nullptr) return false;
    const Json::Value& data = reply::object(root, "data");
    tagSettlementInfo record;
    record.getCoin = reply::toInt(data, "getCoin");
    record.getExp = reply::toInt(data, "getExp");
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, &gained);
    for (const tagTOOL_New_INFO& item : gained) record.itemMap.emplace(item.templateId, item.count);
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    // The scene is told last, when tools, player and heroes already hold the new state.
    scene->onSettlementConfirmed(record);
    return false;
}
