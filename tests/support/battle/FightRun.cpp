/*
 * Plays one fight without a real scene and returns what the scene would have been told as JSON
 * lines, closed by a settlement line. The caller first loads a fight into the shared FightModel
 * through loadFight, then run steps a FightStateMachine over that same model. The machine talks to
 * a BoundedUI, which forwards to the recorder and cuts the run off when it goes on too long.
 * Random numbers come from a seed or from a given list of draws, through the global FightRandom
 * source.
 */
#include "support/battle/FightRun.h"

#include <json/json.h>

#include "FightModule/ActiveSkill.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/FightType.h"
#include "FightModule/Fighter.h"
#include "Utils/Crypto/TEACrypt.h"
#include "engine/FileUtils.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Text/JsonReader.h"
#include "support/battle/RecordingFightUI.h"

namespace fightrun {

namespace {

// Passes every call on to the recorder, and detaches the scene from the machine once the
// calls pass the bound, which stops its stepping.
class BoundedUI : public IFightUI {
public:
    BoundedUI(RecordingFightUI& inner, FightStateMachine& machine, size_t maxCalls)
        : mInner(inner), mMachine(machine), mMaxCalls(maxCalls) {}

    // Not counted, so the bound applies to the calls that follow the start.
    void onFightStart() override { mInner.onFightStart(); }
    void onRoundStart(std::vector<AssistFighterInfo>& entered) override {
        mInner.onRoundStart(entered);
        count();
    }
    void onAttack(SkillResultParam* result, tagSKILL_EFFECT* effect) override {
        mInner.onAttack(result, effect);
        count();
    }
    void onChangeSide(FightSide side, bool byPvpTurn) override {
        mInner.onChangeSide(side, byPvpTurn);
        count();
    }
    void onRoundEnd(RoundParam round) override {
        mInner.onRoundEnd(std::move(round));
        count();
    }
    void onFightEnd(bool win, int stars) override {
        mInner.onFightEnd(win, stars);
        count();
    }
    bool exceeded() const { return mCalls > mMaxCalls; }

private:
    // Runs after the call was forwarded, so the call that breaks the bound is still recorded. With
    // a bound of 100, a fight ending on call 100 is accepted, while call 101 detaches the scene
    // and makes exceeded() true.
    void count() {
        if (++mCalls > mMaxCalls) mMachine.setFightUI(nullptr);
    }

    RecordingFightUI& mInner;
    FightStateMachine& mMachine;
    const size_t mMaxCalls;
    size_t mCalls = 0;
};

// Builds the last line of a finished fight from the recorded result. Boss fights report damage and
// go this way whether won or lost; a command of 0 means nothing is sent, and the line then carries
// a null command and no body.
std::string settlementLine(const Inputs& inputs, const RecordingFightUI& ui) {
    const FIGHT_TYPE type = static_cast<FIGHT_TYPE>(inputs.type);
    FightModel* model = FightModel::getInstance();
    Json::Value body;
    int command = 0;
    if (type == FIGHT_TYPE_WORLD_BOSS || type == FIGHT_TYPE_GROUP_BOSS) {
        const int damage = type == FIGHT_TYPE_WORLD_BOSS ? model->getTotalDamage() : model->getBossDamage();
        command = FightController::bossSettlementBody(ui.stars, inputs.id, damage, type, body);
    } else if (type != FIGHT_TYPE_CHAPTER || ui.win) {
        // A lost story barrier settles locally, as the maze and the tutorial do.
        command = FightController::settlementBody(type, inputs.id, ui.stars, body);
    }
    Json::Value line;
    line["call"] = "settlement";
    if (command == 0) {
        line["command"] = Json::Value();
    } else {
        line["command"] = command;
        line["body"] = reply::compact(body);
    }
    return reply::compact(line);
}

}  // namespace

// The result tells the controller which reply it is parsing; 0 marks a type that loadFight
// rejects.
int fightStartCommand(int type) {
    switch (type) {
        case FIGHT_TYPE_CHAPTER: return FightController::kPveFight;
        case FIGHT_TYPE_ACTIVITY: return FightController::kActivityFight;
        case FIGHT_TYPE_ARENA: return FightController::kPvpFight;
        case FIGHT_TYPE_MAZE:
        case FIGHT_TYPE_GUIDE:
        case FIGHT_TYPE_TREASURE_MAP: return FightController::kCommonFight;
        case FIGHT_TYPE_ROB: return FightController::kRobFight;
        case FIGHT_TYPE_TOWER: return FightController::kTowerFight;
        case FIGHT_TYPE_TRAIL: return FightController::kTrailFight;
        case FIGHT_TYPE_WORLD_BOSS: return FightController::kBossFight;
        case FIGHT_TYPE_GROUP_BOSS: return FightController::kGroupBossFight;
        default: return 0;
    }
}

int maxRounds(int type) { return type == FIGHT_TYPE_GROUP_BOSS ? 5 : FightStateMachine::kDefaultMaxRounds; }

// Arena and rob fights force auto play on and the guide forces it off, whatever was stored. A
// trail fight counts as PVP too but keeps the stored choice.
void configure(FightStateMachine& machine, int type, bool storedAuto) {
    machine.setPVP(type == FIGHT_TYPE_ARENA || type == FIGHT_TYPE_ROB || type == FIGHT_TYPE_TRAIL);
    machine.setMaxRoundCount(maxRounds(type));
    bool autoFight = storedAuto;
    if (type == FIGHT_TYPE_ARENA || type == FIGHT_TYPE_ROB) autoFight = true;
    if (type == FIGHT_TYPE_GUIDE) autoFight = false;
    machine.setAutoFight(autoFight);
}

// Tries the tables up front, so that a bad key or a missing file gives a readable error. Stops at
// the first table that fails.
bool checkTables(std::string& error) {
    const std::optional<GameSettings::Key> key = GameSettings::getInstance()->tableKey();
    if (!key) {
        error = "no table key in the settings";
        return false;
    }
    unsigned int words[4] = {(*key)[0], (*key)[1], (*key)[2], (*key)[3]};
    TEACrypt cipher;
    cipher.setKey(words);
    for (const char* name : {DATA_SKILL, DATA_SKILL_EFFECT, DATA_BUFF, DATA_MONSTER}) {
        DataTable table;
        table.init(name, &cipher);
        table.loadFile();
        // A wrong key gives no error of its own: it shows as a header without "id", just as an
        // absent file does, so the file's existence decides between the two messages.
        if (table.getFieldIndex("id") < 0) {
            const std::string path = std::string("Data/") + name;
            error = engine::FileUtils::getInstance()->isFileExist(path)
                        ? "the table " + path + " is there but reads as no table with an \"id\" column under the "
                          "settings' \"tableKey\" (a key other than the one it was written with?)"
                        : "the table " + path + " is missing";
            return false;
        }
    }
    return true;
}

// Takes either a whole fight-start reply or its "fightInfo" object alone. On false, `error` says
// why; text refused before the model is destroyed leaves the previously loaded fight in place.
bool loadFight(const std::string& text, int type, std::string& error) {
    const int command = fightStartCommand(type);
    if (command == 0) {
        error = "no fight type " + std::to_string(type);
        return false;
    }
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the fight is no JSON object";
        return false;
    }
    if (!reply::has(root, "result")) {
        // The "fightInfo" object alone.
        Json::Value whole;
        // Wraps the bare object as {"result":1,"data":{"fightInfo":...}}, so both forms pass
        // through the same parser below.
        whole["result"] = 1;
        whole["data"]["fightInfo"] = root;
        root = whole;
    } else if (reply::toInt(root, "result", 0) != 1) {
        error = "the fight-start reply is a refusal: " + reply::toString(root, "msg");
        return false;
    }
    const Json::Value& info = reply::object(reply::object(root, "data"), "fightInfo");
    if (!info.isObject()) {
        error = "the fight-start reply holds no \"fightInfo\" object";
        return false;
    }
    // Starts from a new model, so nothing of an earlier fight mixes into this one. parseFightData
    // returns true when it fails.
    FightModel::destroyInstance();
    if (FightController::getInstance()->parseFightData(command, reply::compact(root).c_str())) {
        error = "the fight-start reply was not taken";
        return false;
    }
    // A side without fighters would play an empty fight to a settlement.
    FightModel* model = FightModel::getInstance();
    if (model->getHeroList().empty() || model->getMonsterList().empty()) {
        error = std::string("the fight has no fighters on ") +
                (model->getHeroList().empty() ? "the player's side" : "the enemy's side");
        return false;
    }
    return true;
}

// Needs a fight already loaded by loadFight, and plays it on that shared model, so a second run
// needs a fresh load.
Outcome run(const Inputs& inputs) {
    Outcome outcome;
    bool drawsRanOut = false;
    size_t next = 0;
    if (inputs.useDraws) {
        // The source holds references to locals of this function, so it must be reset before
        // returning. Past the end of the list it answers 0 and sets the flag, letting the fight go
        // on until the error can be reported.
        FightRandom::setSource([&inputs, &next, &drawsRanOut]() -> long {
            if (next < inputs.draws.size()) return inputs.draws[next++];
            drawsRanOut = true;
            return 0;
        });
    } else {
        FightRandom::setSource({});
        FightRandom::seed(inputs.seed);
    }
    FightModel* model = FightModel::getInstance();
    if (inputs.winCondGiven) model->setWinCondAndCount(inputs.winCond, inputs.winCount);

    FightStateMachine* machine = FightStateMachine::create();
    // Holds the machine for the whole run; the release below balances it.
    machine->retain();
    configure(*machine, inputs.type, inputs.storedAuto);
    RecordingFightUI ui;
    ui.atRoundStart = [&inputs, machine, model](int round) {
        // Toggles apply before launches, in list order, so the last of two for the same round
        // wins.
        for (const auto& toggle : inputs.autoToggles) {
            if (toggle.first == round) machine->setAutoFight(toggle.second);
        }
        for (const auto& launch : inputs.launches) {
            if (launch.first != round) continue;
            Fighter* fighter = model->getAliveFighter(kMySide, launch.second);
            ActiveSkill* skill = fighter != nullptr ? fighter->getActiveSkill() : nullptr;
            // As a tap on the skill bar: nothing unless the bar offers the skill.
            if (skill != nullptr && skill->isEnabledFor(*fighter)) skill->launchSkill();
        }
    };
    BoundedUI bounded(ui, *machine, inputs.maxCalls);
    machine->setFightUI(&bounded);
    machine->start();
    machine->fightProcess();
    // The bounded scene lives on this stack, so the machine must let go of it before the function
    // ends.
    machine->setFightUI(nullptr);
    machine->release();
    FightRandom::setSource({});

    outcome.lines = ui.json;
    // Checked first, because the zeros served after the list ran out may themselves have caused an
    // endless fight. The recorded lines are returned even with an error, but without a settlement
    // line.
    if (drawsRanOut) {
        outcome.error = "the fight drew more than the " + std::to_string(inputs.draws.size()) + " draws given";
    } else if (bounded.exceeded()) {
        outcome.error = "the fight did not end within " + std::to_string(inputs.maxCalls) + " scene calls";
    } else if (ui.fightEnds != 1) {
        outcome.error = "the fight did not end";
    } else {
        outcome.lines.push_back(settlementLine(inputs, ui));
    }
    return outcome;
}

}  // namespace fightrun
