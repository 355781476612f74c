#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/Fighter.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

// Raw draws for the battle in the order given; running dry fails the test.
class ScriptedDraws {
public:
    ScriptedDraws() {
        FightRandom::setSource([this]() -> long {
            if (mDraws.empty()) {
                ADD_FAILURE() << "the battle drew more than the script holds";
                return 0;
            }
            const long draw = mDraws.front();
            mDraws.pop_front();
            return draw;
        });
    }
    ~ScriptedDraws() { FightRandom::setSource({}); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    void add(std::vector<long> draws) { mDraws.insert(mDraws.end(), draws.begin(), draws.end()); }
    size_t left() const { return mDraws.size(); }

private:
    std::deque<long> mDraws;
};

inline constexpr long kHalf = 1L << 30;  // a chance of 0.5
inline constexpr long kMaxDraw = (1L << 31) - 1;

// Tables written with the real cipher, a fresh fight model, fighters read from fight JSON.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FightModel::destroyInstance();
        // The controller listens on the link, whose start-up lines are no battle's.
        FightController::getInstance();
        log.clear();
    }
    void TearDown() override {
        FightModel::destroyInstance();
        FightController::destroyInstance();
        engine::PoolManager::getInstance()->drain();
    }

    // Writes the tables (again); the next lookup reads them.
    void writeTables() {
        tables.writeTo(folder);
        DataManager::getInstance()->resetAll();
    }
    FightModel* model() { return FightModel::getInstance(); }

    // The model's line-ups fought to the end on auto, as one frame of the main loop runs it.
    static void fightOnAuto(IFightUI& ui) {
        FightStateMachine* machine = FightStateMachine::create();
        machine->retain();
        machine->setFightUI(&ui);
        machine->setAutoFight(true);
        machine->start();
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        machine->release();
    }

    Fighter* makeFighter(FightSide side, int pos, const Json::Value& cells) {
        Fighter* fighter = Fighter::create();
        fighter->setSide(side);
        FightController::getInstance()->parseFighter(fightjson::fighter(pos, cells), fighter);
        return fighter;
    }
    Fighter* hero(int pos, const Json::Value& cells = Json::Value(Json::objectValue)) {
        Fighter* fighter = makeFighter(kMySide, pos, cells);
        model()->addHero(fighter);
        return fighter;
    }
    Fighter* monster(int pos, const Json::Value& cells = Json::Value(Json::objectValue)) {
        Fighter* fighter = makeFighter(kEnemySide, pos, cells);
        model()->addMonster(fighter);
        return fighter;
    }

    engine::LogCapture log;
    TableFolder folder;
    FightTables tables;
    ScriptedDraws draws;
};

// A JSON object from key and value pairs, for fighter cells.
inline Json::Value cells(std::initializer_list<std::pair<const char*, Json::Value>> pairs) {
    Json::Value object(Json::objectValue);
    for (const auto& pair : pairs) object[pair.first] = pair.second;
    return object;
}
