#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class FightStateMachine;

// One fight run headless from what a device reports of it: the fight-start reply, the
// tables found on the search path, the seed (or raw draws) and the player's launches. The
// fight-sim tool, the fixtures of whole fights and the battle tests share it.
namespace fightrun {

struct Inputs {
    int type = 1;  // FIGHT_TYPE
    int id = 0;    // barrier, stage or boss id, for the settlement
    bool winCondGiven = false;
    int winCond = 1;
    int winCount = -1;
    bool useDraws = false;
    long seed = 0;
    std::vector<long> draws;
    bool storedAuto = false;                        // the stored automatic-fight setting
    std::vector<std::pair<int, int>> launches;      // round, own position
    std::vector<std::pair<int, bool>> autoToggles;  // round, on
    size_t maxCalls = 200000;                       // scene calls before the run is given up
};

struct Outcome {
    std::vector<std::string> lines;  // one JSON object per scene call, then the settlement
    std::string error;               // empty when the fight ran to its end
};

// The fight-start command the fight type's request is answered by; 0 for no type.
int fightStartCommand(int type);
// The state machine as the battle scene sets it for that type: PVP, round limit and the
// automatic fight (the stored setting where the scene reads it).
void configure(FightStateMachine& machine, int type, bool storedAuto);
// The rounds a fight of that type plays at most.
int maxRounds(int type);
// The battle's tables on the search path, each present and deciphered with the table key.
bool checkTables(std::string& error);
// Fills a fresh fight model from the reply text as the server sends it, or from its
// "fightInfo" object alone, through the game's own reply reader: its values are taken as the
// game takes them (bounded, left out or read as 0, with the game's line). False (with why)
// when it does not parse, is refused, or leaves a side without fighters.
bool loadFight(const std::string& text, int type, std::string& error);
// Runs the loaded fight to its end and adds the settlement request the type sends.
Outcome run(const Inputs& inputs);

}  // namespace fightrun
