#include "Train/TrainModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

struct AttriColumn {
    TableColumn key;
    bool isFloat;
    const char* name;
};

// The attribute columns in the order the lists keep; integer columns are read as int.
// Every drill row reads all of them: their indexes are found once per table.
const AttriColumn kAttriColumns[] = {
    {TableColumn("hp"), false, "血量上限"},     {TableColumn("hpPrb"), true, "血量上限"},
    {TableColumn("atk"), false, "攻击力"},      {TableColumn("atkPrb"), true, "攻击力"},
    {TableColumn("pdd"), false, "物理防御"},    {TableColumn("pddPrb"), true, "物理防御"},
    {TableColumn("mdd"), false, "法术防御"},    {TableColumn("mddPrb"), true, "法术防御"},
    {TableColumn("hit"), true, "命中几率"},     {TableColumn("miss"), true, "闪避几率"},
    {TableColumn("damage"), false, "特殊伤害"}, {TableColumn("damagePrb"), true, "伤害率"},
    {TableColumn("avd"), false, "特殊免伤"},    {TableColumn("avdPrb"), true, "免伤率"},
    {TableColumn("cri"), true, "暴击伤害"},     {TableColumn("criPrb"), true, "暴击几率"},
    {TableColumn("com"), true, "连击率"},       {TableColumn("speed"), false, "速度"},
};

// The drill tables' columns, read for every row.
const TableColumn kBaseId("id");
const TableColumn kBaseName("name");
const TableColumn kBaseTips("tips");
const TableColumn kBaseLockStar("lockStar");
const TableColumn kBaseType("type");
const TableColumn kBaseLvMax("lvMax");
const TableColumn kBaseCoeA("coeA");
const TableColumn kBaseCoeB("coeB");
const TableColumn kBaseCoin("coin");
const TableColumn kBaseRes("res");
const TableColumn kBaseResTyp("resTyp");
const TableColumn kBaseItemA("itemA");
const TableColumn kBaseItemB("itemB");
const TableColumn kChildName("name");
const TableColumn kChildLevel("level");
const TableColumn kChildHeroId("heroId");
const TableColumn kChildTips("tips");
const TableColumn kChildPos("pos");
const TableColumn kChildBasisId("basisId");
const TableColumn kChildLockLv("lockLv");
const TableColumn kChildDrillLv("drillLv");
const TableColumn kChildLvMax("lvMax");
const TableColumn kChildCoin("coin");
const TableColumn kChildRes("res");
const TableColumn kChildType("type");
const TableColumn kChildItemA("itemA");
const TableColumn kChildItemB("itemB");

// The base drills of a hero entry, in the order they are read.
constexpr const char* kDrillKeys[] = {"t_atk", "t_hp", "t_pdd", "t_damage", "t_avd"};

train_tool parseTool(const std::string& cell) {
    std::vector<int> numbers;
    StringFormat::parseCsvStringVecBySemi(cell, numbers);
    train_tool tool;
    if (!numbers.empty()) {
        tool.toolId = numbers.front();
        tool.toolNum = numbers.back();
    }
    return tool;
}

int clampToInt(double value) {
    if (!(value > INT_MIN)) return value != value ? 0 : INT_MIN;  // NaN reads as 0
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

int clampToInt(long long value) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// A drill level read from a reply: 0 (or missing) is the first level.
int levelAt(const Json::Value& levels, Json::ArrayIndex index) {
    const int level = levels.isArray() && index < levels.size() ? reply::asInt(levels[index]) : 0;
    return level == 0 ? 1 : level;
}

}  // namespace

TrainModel::TrainModel() { initDataFromLocal(); }

void TrainModel::initDataFromLocal() {
    baseDrillList.clear();
    childDrillList.clear();
    DataManager* tables = DataManager::getInstance();
    for (auto& entry : tables->getDTBaseDrill()->getTableData()) {
        const RowData& row = entry.second;
        train_baseParam base;
        base.id = row.getIntData(kBaseId);
        base.name = row.getStringData(kBaseName);
        base.tips = row.getStringData(kBaseTips);
        base.lockStar = row.getIntData(kBaseLockStar);
        base.type = row.getStringData(kBaseType);
        base.lvMax = row.getIntData(kBaseLvMax);
        base.coeA = row.getFloatData(kBaseCoeA);
        base.coeB = row.getFloatData(kBaseCoeB);
        base.coin = row.getIntData(kBaseCoin);
        base.res = row.getIntData(kBaseRes);
        base.resTyp = row.getStringData(kBaseResTyp);
        base.itemA = parseTool(row.getStringData(kBaseItemA));
        base.itemB = parseTool(row.getStringData(kBaseItemB));
        parseDrillAttri(&row, base.attriList);
        baseDrillList.push_back(std::move(base));
    }
    for (auto& entry : tables->getDTChildDrill()->getTableData()) {
        const RowData& row = entry.second;
        train_childParam child;
        child.id = row.getLongData("id");
        child.name = row.getStringData(kChildName);
        child.level = row.getIntData(kChildLevel);
        child.heroId = row.getIntData(kChildHeroId);
        child.tips = row.getStringData(kChildTips);
        child.pos = row.getIntData(kChildPos);
        child.basisId = row.getIntData(kChildBasisId);
        child.lockLv = row.getIntData(kChildLockLv);
        child.drillLv = row.getIntData(kChildDrillLv);
        child.lvMax = row.getIntData(kChildLvMax);
        child.coin = row.getIntData(kChildCoin);
        child.res = row.getIntData(kChildRes);
        child.type = row.getStringData(kChildType);
        child.itemA = parseTool(row.getStringData(kChildItemA));
        child.itemB = parseTool(row.getStringData(kChildItemB));
        parseDrillAttri(&row, child.attriList);
        childDrillList.push_back(std::move(child));
    }
}

void TrainModel::parseDrillAttri(const RowData* row, std::vector<train_attriValue>& out) {
    out.clear();
    if (row == nullptr) return;
    for (const AttriColumn& column : kAttriColumns) {
        const float value =
            column.isFloat ? row->getFloatData(column.key) : static_cast<float>(row->getIntData(column.key));
        if (value == 0.0f) continue;
        train_attriValue attri;
        attri.value = value;
        attri.key = column.key.name();
        attri.name = column.name;
        attri.isPrb = column.isFloat;
        out.push_back(std::move(attri));
    }
}

int64_t TrainModel::childRowId(int heroTemplateId, int slot, int baseId, int level) {
    return static_cast<int64_t>(heroTemplateId) * 100000 + static_cast<int64_t>(slot) * 10000 +
           static_cast<int64_t>(baseId) * 100 + level;
}

int TrainModel::baseDrillCoin(const train_baseParam& base, int lv) {
    const double power = std::pow(static_cast<double>(lv), static_cast<double>(base.coeA));
    const float linear = static_cast<float>(lv) * base.coeB;
    return clampToInt(power + static_cast<double>(linear));
}

void TrainModel::parseSingleDrill(const Json::Value& drill, int heroTemplateId, drillInfo& out) {
    out.id = reply::toInt(drill, "id");
    const Json::Value& levels = reply::array(drill, "lv");
    out.lv = levelAt(levels, 0);
    // Levels and ids from outside may be anything; the ids are kept in 64 bits.
    out.childId1 = childRowId(heroTemplateId, 1, out.id, levelAt(levels, 1));
    out.childId2 = childRowId(heroTemplateId, 2, out.id, levelAt(levels, 2));
    out.isUnlock = false;
    out.isMax = false;
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(heroTemplateId);
    const train_baseParam* base = hero != nullptr ? getSingleBaseById(out.id) : nullptr;
    if (base == nullptr) return;
    out.isUnlock = hero->stars >= base->lockStar;
    out.isMax = out.lv >= base->lvMax;
}

train_baseParam* TrainModel::getSingleBaseById(int baseId) {
    for (train_baseParam& base : baseDrillList) {
        if (base.id == baseId) return &base;
    }
    return nullptr;
}

train_childParam* TrainModel::getSingleChildById(int64_t childId) {
    for (train_childParam& child : childDrillList) {
        if (child.id == childId) return &child;
    }
    return nullptr;
}

train_baseParam* TrainModel::getSingleBaseByChildId(int64_t childId) {
    const train_childParam* child = getSingleChildById(childId);
    return child != nullptr ? getSingleBaseById(child->basisId) : nullptr;
}

heroDrillData* TrainModel::getBaseDataList(int heroTemplateId) {
    for (heroDrillData& hero : heroDrillList) {
        if (hero.heroId == heroTemplateId) return &hero;
    }
    return nullptr;
}

drillInfo* TrainModel::getSingleBaseParamById(int heroTemplateId, int baseId) {
    heroDrillData* hero = getBaseDataList(heroTemplateId);
    const train_baseParam* base = getSingleBaseById(baseId);
    if (hero == nullptr || base == nullptr) return nullptr;
    for (drillInfo& drill : hero->drillList) {
        if (drill.id == base->id) return &drill;
    }
    return nullptr;
}

drillInfo* TrainModel::getSingleBaseParamByChildId(int heroTemplateId, int64_t childId) {
    const train_baseParam* base = getSingleBaseByChildId(childId);
    return base != nullptr ? getSingleBaseParamById(heroTemplateId, base->id) : nullptr;
}

void TrainModel::setCurDrillId(int heroTemplateId, int64_t drillId) {
    curDrillHeroId = heroTemplateId;
    curDrillId = drillId;
}

void TrainModel::updateRegeneration() {
    if (drillPoint >= kDrillPointMax) {
        drillResTime = 0;
        return;
    }
    // Counts from outside may be anything: the sums are made in 64 bits and kept in range.
    const long long missing = static_cast<long long>(kDrillPointMax) - 1 - drillPoint;
    if (resNextPointTime == 0) {
        drillResTime = clampToInt(missing * everySecResTime);
        resNextPointTime = everySecResTime;
        ++drillPoint;
    } else {
        drillResTime = clampToInt(missing * everySecResTime + resNextPointTime);
    }
}

void TrainModel::updateMainDataFromSvr(const Json::Value& data) {
    drillPoint = reply::toInt(data, "trainingpoint");
    everySecResTime = reply::toInt(data, "trainingnexttime");
    resNextPointTime = reply::toInt(data, "remainingtime");
    costGold = reply::toInt(data, "costGold");
    updateRegeneration();

    heroDrillList.clear();
    for (const Json::Value& entry : reply::array(data, "info")) {
        heroDrillData hero;
        hero.heroId = reply::toInt(entry, "id");
        for (const char* key : kDrillKeys) {
            drillInfo drill;
            parseSingleDrill(reply::object(entry, key), hero.heroId, drill);
            hero.drillList.push_back(drill);
        }
        std::stable_sort(hero.drillList.begin(), hero.drillList.end(),
                         [](const drillInfo& a, const drillInfo& b) { return a.id < b.id; });
        heroDrillList.push_back(std::move(hero));
    }
    notify(10040);
}

void TrainModel::recordCurDrillData() {
    if (curDrillId < 100) {
        if (curDrillId < INT_MIN) return;
        drillInfo* drill = getSingleBaseParamById(curDrillHeroId, static_cast<int>(curDrillId));
        if (drill != nullptr && drill->lv < INT_MAX) ++drill->lv;  // a level from outside may be the largest
        return;
    }
    drillInfo* drill = getSingleBaseParamByChildId(curDrillHeroId, curDrillId);
    const train_childParam* child = getSingleChildById(curDrillId);
    if (drill == nullptr || child == nullptr) return;
    if (child->pos == 1) ++drill->childId1;
    if (child->pos == 2) ++drill->childId2;
}

void TrainModel::drillFromSvr(const Json::Value& data) {
    recordCurDrillData();
    drillPoint = reply::toInt(data, "trainingpoint");
    everySecResTime = reply::toInt(data, "trainingnexttime");
    resNextPointTime = clampToInt(reply::toInt64(data, "remainingtime"));
    updateRegeneration();
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    notify(10041);
}

void TrainModel::buyDrillPointFromSvr(const Json::Value& data) {
    TalkingData::onPurchase("购买训练点", 1, costGold);
    costGold = reply::toInt(data, "costGold");
    drillPoint = reply::toInt(data, "trainingpoint");
    drillResTime = clampToInt(reply::toInt64(data, "traingingtime"));
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    notify(10042);
}

void TrainModel::notify(int command) { notifyChange(command); }
