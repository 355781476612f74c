/*
 * Carries line-up commands between the server, the player and FormationModel, which holds the
 * line-up itself. Loading fills the model and then selects a hero; the normal line-up comes from
 * the heroes' battle flags or a server push, the trial one from a requested reply. Player actions
 * first set the model's selection, and handleHeroField then places or removes the selected hero.
 * An upload sets a pending flag that blocks a second one until a reply, a reconnect or a timer
 * clears it.
 */
#include "FormationModule/FormationController.h"

#include "Communication/SocketCommunicator.h"
#include "FormationModule/FormationModel.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroNotice.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <map>

namespace {

constexpr const char* kHeroMissing = "searchHeroById  FALSE!!!!!";
constexpr const char* kUploadWaitKey = "formation.uploadWait";

FormationModel* store() { return FormationModel::getInstance(); }

bool inTrail() { return store()->getFormationMode() == FORMATION_MODE_TRAIL; }

// Only 1 (or true) is success: any other "result" is a refusal.
bool succeeded(const Json::Value& root) { return reply::toInt(root, "result", 0) == 1; }

// Slot ids of a reply; an entry that is no number is an empty slot.
std::vector<int> slotsOf(const Json::Value& list) {
    // The reply's length decides the number of slots; nothing is padded or cut here.
    // handleFormationLocal refuses to upload a line-up that is too short.
    std::vector<int> slots;
    for (const Json::Value& heroId : list) slots.push_back(reply::asInt(heroId, -1));
    return slots;
}

}  // namespace

FormationController::FormationController() { SocketCommunicator::getInstance()->addListener(this); }

// The upload timer's callback captures this, so it must be cancelled before the object goes away.
FormationController::~FormationController() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    SocketCommunicator::getInstance()->removeListener(this);
}

void FormationController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kPushFormation: procFormation(json); break;
        case kUploadFormation:
        case kUploadTrailFormation: procUploadFormation(json); break;
        case kTrailFormation: procTrailFormation(json); break;
        // A new connection answers no request of the old one.
        case SocketCommunicator::kReconnectLogin: stopWaitingForUpload(); break;
        default: break;
    }
}

// The trial line-up is only requested here and arrives later in procTrailFormation. The normal one
// is built from owned heroes and is in the model before this returns.
void FormationController::handleFormation() {
    if (inTrail()) {
        SocketCommunicator::getInstance()->sendMessage(kTrailFormation,
                                                       reply::compact(Json::Value(Json::objectValue)).c_str());
        return;
    }
    std::vector<int> lineUp(kFormationPosCount, -1);
    for (const HeroParam* hero : HeroModel::getInstance()->getHeroList()) {
        if (!hero->isOnBattle()) continue;
        // The battle flag is the slot counted from 1.
        if (hero->battleflag < 1 || hero->battleflag > kFormationPosCount) {
            engine::log("handleFormation: hero %d has battle flag %d, outside the slots", hero->id, hero->battleflag);
            continue;
        }
        // Battle flag 3 fills index 2. If two heroes carry the same flag, the later one in the
        // hero list keeps the slot.
        lineUp[hero->battleflag - 1] = hero->id;
    }
    store()->updateFormation(lineUp);
    store()->setMaxHeroCount(6);
    // Must follow updateFormation, because the model ignores a selection while its line-up is
    // empty.
    procFirstEnter(lineUp);
}

void FormationController::procFormation(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    store()->setMaxHeroCount(6);
    std::vector<int> lineUp = slotsOf(reply::array(reply::object(root, "data"), "pets"));
    store()->updateFormation(lineUp);
    procFirstEnter(lineUp);
}

// An empty or unreadable reply is dropped silently, whereas a refusal shows the server's message.
// In both cases the model stays as it was.
void FormationController::procTrailFormation(const char* json) {
    Json::Value root;
    if (json == nullptr || *json == '\0' || !reply::parse(json, root)) return;
    if (!succeeded(root)) {
        CustomPop::show(reply::toString(root, "msg"), nullptr, CustomPopType::Ok);
        return;
    }
    const Json::Value& data = reply::object(root, "data");
    std::map<int, tagTrail_Formation_Attr> powers;
    HeroModel* heroes = HeroModel::getInstance();
    for (const Json::Value& entry : reply::array(data, "petList")) {
        const int heroId = reply::toInt(entry, "petId", -1);
        HeroParam* hero = heroes->searchHeroById(heroId);
        if (hero == nullptr) {
            engine::log("procTrailFormation: hero %d is not owned, left out", heroId);
            continue;
        }
        tagTrail_Formation_Attr power;
        power.heroId = heroId;
        power.battlePower = static_cast<float>(reply::toDouble(entry, "battlePower"));
        // emplace keeps the first entry, so a hero listed twice keeps its first battle power,
        // while its hit points come from the last entry.
        powers.emplace(heroId, power);
        // The full value is stored on the hero because the model divides the current hit points by
        // it for the percentage in the rows.
        hero->hp = reply::toInt(entry, "fullHp");
        heroes->setHp(heroId, reply::toInt(entry, "hp"));
    }
    std::vector<int> lineUp = slotsOf(reply::array(data, "matrix"));
    heroes->setRage(reply::toInt(data, "nuqi"));
    store()->setMaxHeroCount(6);
    // The powers must be in place before updateFormation, which sums them for the team's fighting
    // value. The hit points set above are read in the same pass.
    store()->setTrailAttr(std::move(powers));
    store()->updateFormation(lineUp);
    procTrailFirstEnter(lineUp);
}

// Returns kDone once the upload is sent, not once it is accepted; the outcome reaches the
// observers through the model.
int FormationController::handleFormationLocal() {
    if (mUploadPending) return kUploadPending;
    FormationModel* model = store();
    const bool trail = inTrail();
    // An unchanged normal line-up is reported as accepted without asking the server. The trial has
    // no such shortcut and is sent even when nothing was moved.
    if (!trail && !model->isFormationChanged()) {
        model->procUploadFormation(true);
        return kDone;
    }
    std::vector<int> lineUp;
    // With an empty model this leaves lineUp empty and starts a load instead, so the call ends in
    // kLineUpTooShort.
    model->getFormation(lineUp, false);
    if (lineUp.size() < static_cast<size_t>(kFormationPosCount)) {
        engine::log("ERROR ---> handleFormationLocal, formation pos less than FORMATION_MAX_POS_COUNT");
        return kLineUpTooShort;
    }
    Json::Value body;
    body["petList"] = Json::Value(Json::arrayValue);
    // Empty slots are sent as -1, so the position in the array remains the slot.
    for (int pos = 0; pos < kFormationPosCount; ++pos) body["petList"].append(lineUp[pos]);
    body["maxCombo"] = model->getMaxCombo();
    SocketCommunicator::getInstance()->sendMessage(trail ? kUploadTrailFormation : kUploadFormation,
                                                   reply::compact(body).c_str());
    mUploadPending = true;
    // Runs once if no reply comes. It only lifts the block; nothing is sent again and the line-up
    // is left alone.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            engine::log("handleFormationLocal: no reply to the line-up upload, it may be sent again");
            mUploadPending = false;
        },
        this, 0.0f, 0, kUploadWaitSeconds, false, kUploadWaitKey);
    return kDone;
}

// The flag and the timer must go together. If a reply came after 5 seconds and a new upload began
// at 10, a timer left running would fire at 20 and unblock the new upload after half its wait.
void FormationController::stopWaitingForUpload() {
    mUploadPending = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kUploadWaitKey, this);
}

void FormationController::procUploadFormation(const char* json) {
    // Done before parsing, so that even an unreadable reply frees the next upload.
    stopWaitingForUpload();
    Json::Value root;
    if (json == nullptr || *json == '\0' || !reply::parse(json, root)) return;
    const bool accepted = succeeded(root);
    store()->procUploadFormation(accepted);
    // A refused upload or a trial one ends here; the player, hero and item data are refreshed only
    // for an accepted normal line-up.
    if (!accepted || inTrail()) return;
    const Json::Value& data = reply::object(root, "data");
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    // Sent last, so that whoever acts on the notice finds the updated data.
    noticeHeroCommand(kPushFormation);
}

// A hero already standing is only selected, not removed. Others go on to be placed, and a refusal
// further down leaves them selected with their skills shown.
int FormationController::selectHero(int heroId) {
    if (heroId == -1) return kNothingToActOn;
    FormationModel* model = store();
    model->setCurSelected(heroId, kNoPos);
    model->updateSkillInfo(heroId);
    if (model->isHeroOnField(heroId)) return kDone;
    // Only an owned hero may stand in a line-up the fights send.
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId);
    if (hero == nullptr) {
        engine::log("%s", kHeroMissing);
        return kNothingToActOn;
    }
    // In the trial a hero without hit points can be looked at but not placed.
    if (inTrail() && hero->curHp <= 0) return kNoHpLeft;
    return handleHeroField();
}

// Choosing a taken slot removes its hero, unlike selectHero, which leaves a standing hero in
// place. An empty slot is just selected and becomes the target for the next hero.
int FormationController::selectHeroByPos(HERO_POS pos) {
    if (pos == kNoPos) return kNothingToActOn;
    FormationModel* model = store();
    model->setCurSelected(-1, pos);
    const int heroId = model->getHeroAtPos(pos);
    if (heroId == -1) return kDone;
    model->updateSkillInfo(heroId);
    return handleHeroField();
}

void FormationController::handleSelectEmptyPos(HERO_POS pos) { store()->setCurSelected(-1, pos); }

// Acts as a toggle on the model's selection, so setCurSelected has to come first.
int FormationController::handleHeroField() {
    const int heroId = store()->getCurSelectedHero();
    if (heroId == -1) return kNothingToActOn;
    return store()->isHeroOnField(heroId) ? procHeroOffField(heroId) : procHeroOnField(heroId, kNoPos);
}

// kDone means that the limit allowed the request. The model does nothing for a hero already
// standing, and logs a slot it cannot use.
int FormationController::procHeroOnField(int heroId, HERO_POS pos) {
    FormationModel* model = store();
    if (model->getHeroOnFieldCount() >= model->getMaxHeroCount()) {
        engine::log("ERROR! ---> too many hero!");
        return kFieldFull;
    }
    model->setHeroOnField(heroId, pos);
    return kDone;
}

int FormationController::procHeroOffField(int heroId) {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId);
    if (hero == nullptr) {
        engine::log("%s", kHeroMissing);
        return kNothingToActOn;
    }
    // The main hero is bound to the field in the normal line-up only; in the trial it may leave.
    if (!inTrail() && hero->isMainHero()) {
        engine::log("ERROR! ---> main hero can not off field");
        return kMainHeroStays;
    }
    store()->setHeroOffField(heroId);
    return kDone;
}

// The result is true for any pair; the model ignores slots outside the line-up.
bool FormationController::handleSwapFormation(HERO_POS a, HERO_POS b) {
    store()->swapFormation(a, b);
    return true;
}

int FormationController::checkTrailFormation() {
    return FormationModel::getInstance()->getHeroOnFieldCount() <= 0 ? kTrailFieldEmpty : kDone;
}

// The main hero already stands in this line-up, so selectHero selects it and moves nothing. A hero
// that is not owned ends the search.
void FormationController::procFirstEnter(std::vector<int>& lineUp) {
    for (int heroId : lineUp) {
        if (heroId == -1) continue;
        const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId);
        if (hero == nullptr) {
            engine::log("%s", kHeroMissing);
            return;
        }
        if (hero->isMainHero()) selectHero(heroId);
    }
}

// The trial may lack the main hero, so the first taken slot is selected instead.
void FormationController::procTrailFirstEnter(std::vector<int>& lineUp) {
    for (int heroId : lineUp) {
        if (heroId != -1) {
            selectHero(heroId);
            return;
        }
    }
}
