#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

class RowData;

// One item cost of a drill level; a toolId of 0 costs nothing.
struct train_tool {
    int toolId = 0;
    int toolNum = 0;
};

// One attribute amount of a drill row; `key` is the column, which ties the same attribute
// of two rows together.
struct train_attriValue {
    float value = 0.0f;
    std::string key;
    std::string name;
    bool isPrb = false;
};

// One BaseDrill row.
struct train_baseParam {
    int id = 0;
    int lockStar = 0;
    int lvMax = 0;
    float coeA = 0.0f;
    float coeB = 0.0f;
    int coin = 0;
    int res = 0;
    std::string resTyp;
    std::string name;
    std::string type;
    std::string tips;
    train_tool itemA;
    train_tool itemB;
    std::vector<train_attriValue> attriList;
};

// One ChildDrill row: one level of one child drill of one hero. Ids are kept in 64 bits,
// as hero template id × 100000 leaves 32 bits from template 21475 on.
struct train_childParam {
    int64_t id = 0;
    int level = 0;
    int heroId = 0;
    int pos = 0;
    int basisId = 0;
    int lockLv = 0;
    int drillLv = 0;
    int lvMax = 0;
    int coin = 0;
    int res = 0;
    std::string name;
    std::string tips;
    std::string type;
    train_tool itemA;
    train_tool itemB;
    std::vector<train_attriValue> attriList;
};

// The state of one base drill of one hero.
struct drillInfo {
    int id = 0;
    int lv = 0;
    bool isUnlock = false;
    bool isMax = false;
    int64_t childId1 = 0;
    int64_t childId2 = 0;
};

struct heroDrillData {
    int heroId = 0;
    std::vector<drillInfo> drillList;
};

// The drill tables, every hero's drill state and the drill points. It outlives a logout:
// the next training state replaces what it holds. Observers hear the command number of
// the reply that changed it.
class TrainModel : public Observable, public SingleInstance<TrainModel> {
public:
    static constexpr int kDrillPointMax = 20;

    void initDataFromLocal();
    static void parseDrillAttri(const RowData* row, std::vector<train_attriValue>& out);
    void parseSingleDrill(const Json::Value& drill, int heroTemplateId, drillInfo& out);

    // Child row id of a hero's child drill: slot 1 or 2, level below 100.
    static int64_t childRowId(int heroTemplateId, int slot, int baseId, int level);
    // Coins of raising a base drill from level `lv`.
    static int baseDrillCoin(const train_baseParam& base, int lv);

    train_baseParam* getSingleBaseById(int baseId);
    train_childParam* getSingleChildById(int64_t childId);
    train_baseParam* getSingleBaseByChildId(int64_t childId);
    heroDrillData* getBaseDataList(int heroTemplateId);
    drillInfo* getSingleBaseParamById(int heroTemplateId, int baseId);
    drillInfo* getSingleBaseParamByChildId(int heroTemplateId, int64_t childId);

    const std::vector<train_baseParam>& getBaseDrillList() const { return baseDrillList; }
    const std::vector<train_childParam>& getChildDrillList() const { return childDrillList; }
    const std::vector<heroDrillData>& getHeroDrillList() const { return heroDrillList; }

    // The screen counts these down through the references.
    int& getDrillPoint() { return drillPoint; }
    int& getDrillResTime() { return drillResTime; }
    int& getResNextPointTime() { return resNextPointTime; }
    int getEverySecResTime() const { return everySecResTime; }
    int getCostGold() const { return costGold; }
    int getCurDrillHeroId() const { return curDrillHeroId; }
    int64_t getCurDrillId() const { return curDrillId; }
    void setCurDrillId(int heroTemplateId, int64_t drillId);

    // The replies' "data": the training state, one drill raised, the points refilled.
    void updateMainDataFromSvr(const Json::Value& data);
    void drillFromSvr(const Json::Value& data);
    void buyDrillPointFromSvr(const Json::Value& data);

private:
    friend class SingleInstance<TrainModel>;
    TrainModel();
    virtual ~TrainModel() = default;

    void updateRegeneration();
    void recordCurDrillData();
    void notify(int command);

    std::vector<train_baseParam> baseDrillList;
    std::vector<train_childParam> childDrillList;
    std::vector<heroDrillData> heroDrillList;
    int drillPoint = 0;
    int drillResTime = 0;
    int everySecResTime = 0;
    int resNextPointTime = 0;
    int curDrillHeroId = 0;
    int64_t curDrillId = 0;
    int costGold = 0;
};
