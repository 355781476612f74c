#pragma once

#include <map>
#include <vector>

#include "RobModule/RobRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The event a plunder notice carries in its ObserverParam id.
enum OBS_PARAM_TYPE_ROB {
    ROB_MAIN_INFO = 0,
    ROB_ENEMY = 1,
    ROB_RECORD = 2,
    ROB_COUNT_DOWN = 3,
    ROB_COMPOSE = 4,
    ROB_TEN_RESULT = 5,
    ROB_TOOLS_CHIPS = 6,
};

// The plunder store: the tools that can be completed by plunder with the owned count of
// each fragment, the opponents on offer with their fight id, and the peace tokens owned.
// Notice data points into the caller's values and is valid only during the notice.
class RobModel : public Observable, public SingleInstance<RobModel> {
public:
    // The peace token's item template.
    static constexpr int kPeaceTokenId = 10006;

    // Tool template id to its fragments (fragment id to the count owned), rebuilt from
    // the tables and the item store.
    void initTools();
    std::map<int, std::map<int, int>>& getTools();
    // Null when the tool is not listed; does not rebuild.
    const std::map<int, int>* getChips(int toolId) const;
    // Listed and no fragment missing.
    bool checkComposeValid(int toolId) const;
    void getToolInfo(int toolId, tagRob_Tool_Detail_Info& out) const;

    // The energy of one plunder: ToolSystem row 10038, 0 without it.
    int getRobCostEnergy() const;
    // The gold price of a peace shield: ToolSystem row 10099, 20 without it.
    int getRestCost() const;

    int getAvoidamount() const { return mAvoidamount; }
    void setAvoidamount(int amount) { mAvoidamount = amount; }
    // The fight id handed out with the last opponent list; a plunder fight settles with it.
    int getRobFightId() const { return mRobFightId; }
    void setRobFightId(int id) { mRobFightId = id; }
    std::vector<tagROB_PLAYER_INFO>& getRobEnemyInfo() { return mEnemies; }

    void updateMainInfo(tagRob_Main_Info* info);
    void updateEnemy(std::vector<tagROB_PLAYER_INFO>& enemies);
    // Fills the item names; the records are not kept.
    void updateRobRecord(std::vector<tagROB_RECORDS_INFO>& records);
    // Seconds of peace shield left; the data points at the value during the notice.
    void onCountDown(int seconds);
    void onComposeResult();
    void updateRobTenResult(tagROB_TEN_RESULT* result);
    void updateRobToolsAndChips();

private:
    friend class SingleInstance<RobModel>;
    RobModel() = default;
    ~RobModel() = default;

    void updateUI(OBS_PARAM_TYPE_ROB type, void* data);

    std::map<int, std::map<int, int>> mTools;
    std::vector<tagROB_PLAYER_INFO> mEnemies;
    int mAvoidamount = 0;
    int mRobFightId = 0;
};
