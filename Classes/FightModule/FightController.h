#pragma once

#include <json/json.h>

#include "Utils/Model/SingleInstance.h"

class Fighter;

// The battle's link to the game server. It asks for a fight with the player's line-up
// and turns the line-ups of a fight-start reply into the fight model's fighters.
class FightController : public SingleInstance<FightController> {
public:
    static constexpr int kPveFight = 14002;
    static constexpr int kTowerFight = 14015;
    static constexpr int kTrailFight = 14035;
    static constexpr int kActivityFight = 14061;

    // A chapter barrier, an activity barrier, a tower floor: each sends the line-up.
    // Nothing goes out (logged) unless the line-up holds nine slots.
    static void sendPVEFightMsg(int barrierId);
    static void sendActivityFightMsg(int barrierId);
    static void sendTowerFightMsg(int barrierId);
    // The trial line-up was uploaded before: only the level goes.
    static void sendTrailFightMsg(int level);

    static constexpr int kCommonFight = 14040;

    // Starts a generic fight (the tutorial's); the battle loads from the reply.
    void sendCommonFightMsg(int fightId);
    // A side object: its skill points, first-move value and fighter array.
    void parseHeroList(const Json::Value& side);
    void praseMonsterList(const Json::Value& side);
    // The fighters that join a side in a later round.
    void parseAssistList(const Json::Value& assist);
    void parseFighter(const Json::Value& object, Fighter* fighter);

private:
    friend class SingleInstance<FightController>;
    FightController() = default;
    ~FightController() = default;

    static void sendLineUpFight(int command, int barrierId);

    // Fighters of one array for one side; a position outside the grid or taken in the array
    // is left out, since the views index their per-side tables by it.
    template <typename Add>
    void parseFighters(const Json::Value& list, int side, Add add);
};
