/*
 * Builds the star camps from a camp-info reply and adds up what their inlaid stones give.
 * parseCampInfoData clears the list, lets readCamp join each reply entry with its table rows, then
 * has addStone work through the slots, and notifies last so that observers find finished totals.
 * Lookups by position fall back to an existing or empty camp instead of null. They hand out
 * pointers into campList, which the next parse invalidates.
 */
#include "StarsCamp/StarsCampModel.h"

#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kSlots = 5;

// A 64-bit cell's low 32 bits.
int lowBits(const RowData& row, const char* column) {
    // The unsigned steps drop the high half without signed overflow: a cell of 4294967297 gives 1,
    // one of 4294967295 gives -1.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(row.getLongData(column))));
}

// Toward zero, saturating: a float far outside an int (or not a number) has no int value.
int truncatedInt(float value) {
    // Tested first because fmin answers its other operand for a NaN, which would turn it into a
    // huge number.
    if (std::isnan(value)) return 0;
    // The bounds fit a long long, so the cast is defined for infinities too; 2.9 gives 2 and -2.9
    // gives -2.
    return saturatedInt(static_cast<long long>(std::fmax(std::fmin(value, 4.0e18f), -4.0e18f)));
}

std::string numbered(const char* key, int n) { return key + std::to_string(n); }

}  // namespace

void StarsCampModel::notify(int event, void* data) { notifyChange(event, data); }

One_StarsCamp_Attribute StarsCampModel::readCamp(const Json::Value& entry) {
    One_StarsCamp_Attribute camp;
    camp.starId = reply::toInt(entry, "starId");
    DataManager* tables = DataManager::getInstance();
    // A camp without a row is still listed, with type, level, values and hero ids at 0; its stones
    // and buffs come from the reply.
    const RowData* row =
        rowOrLog(tables->searchStarCampLinupById(camp.starId), "StarsCampModel", DATA_LINEUP, camp.starId);
    if (row != nullptr) {
        camp.type = row->getIntData("type");
        camp.value1 = lowBits(*row, "value1");
        camp.value2 = lowBits(*row, "value2");
        camp.value3 = lowBits(*row, "value3");
        camp.value4 = lowBits(*row, "value4");
        camp.level = row->getIntData("level");
    }
    // Five slots are pushed whatever the reply holds, so heroList[n - 1] belongs to the keys
    // ending in n.
    for (int n = 1; n <= kSlots; ++n) {
        One_Hero_Attribute slot;
        if (row != nullptr) slot.heroId = row->getIntData(numbered("hero", n));
        slot.stoneId = reply::toInt(entry, numbered("stoneId", n).c_str());
        for (const Json::Value& stone : reply::array(entry, numbered("stoneList", n).c_str()))
            slot.ownedStoneIds.push_back(reply::asInt(stone));
        const Json::Value& buffs = reply::array(entry, numbered("buffList", n).c_str());
        // The reply's buff list is positional, in an order that differs from the field
        // declarations. A shorter list leaves the later ids at 0.
        int* const order[] = {&slot.collectBuffId, &slot.starBuffId, &slot.qualityBuffId, &slot.jewelBuffId};
        for (Json::ArrayIndex i = 0; i < buffs.size() && i < 4; ++i) *order[i] = reply::asInt(buffs[i]);
        // A stone without a row is named when its values are added.
        if (const RowData* stone = tables->searchAttbitureIntroduceById(slot.stoneId)) {
            slot.stoneName = stone->getStringData("name");
            slot.stoneIcon = stone->getStringData("icon");
        }
        camp.heroList.push_back(slot);
    }
    return camp;
}

void StarsCampModel::parseCampInfoData(const Json::Value& data) {
    campList.clear();
    // The reply's starId counts from 1 and is used as a position, not looked up: 3 selects index
    // 2.
    mCleckWZ = saturatedInt(static_cast<long long>(reply::toInt(data, "starId")) - 1);
    for (const Json::Value& entry : reply::array(data, "starList")) campList.push_back(readCamp(entry));
    computeOneHeroAttrubute();
    notify(STARS_CAMP_EVENT_INFO, nullptr);
}

void StarsCampModel::addStone(One_Hero_Attribute& slot, One_StarsCamp_Attribute& camp) {
    if (slot.stoneId == 0) {
        slot.atk = slot.hp = slot.pdd = slot.mdd = 0;
        slot.bonusPercent = 0.0f;
        return;
    }
    DataManager* tables = DataManager::getInstance();
    const RowData* stone = tables->searchAttbitureIntroduceById(slot.stoneId);
    if (stone == nullptr) {
        logMissingRow("StarsCampModel", DATA_STAR_STONE, slot.stoneId);
        return;
    }
    slot.atk = lowBits(*stone, "atk");
    slot.hp = lowBits(*stone, "hp");
    slot.pdd = lowBits(*stone, "pdd");
    slot.mdd = lowBits(*stone, "mdd");
    slot.bonusPercent = 0.0f;
    // Buff values are fractions, kept as a percentage: 0.25 and 0.5 give 75, so m is 1.75 and an
    // atk of 100 adds 175.
    for (const int buff : {slot.collectBuffId, slot.qualityBuffId, slot.starBuffId, slot.jewelBuffId}) {
        if (const RowData* bonus = rowOrLog(tables->searchHeroStoneById(buff), "StarsCampModel", DATA_STONE_BUFF, buff))
            slot.bonusPercent += bonus->getFloatData("value") * 100.0f;
    }
    const float m = slot.bonusPercent / 100.0f + 1.0f;
    // Truncated after each slot, so fractions are lost slot by slot.
    camp.totalAtk = truncatedInt(static_cast<float>(camp.totalAtk) + m * static_cast<float>(slot.atk));
    camp.totalHp = truncatedInt(static_cast<float>(camp.totalHp) + m * static_cast<float>(slot.hp));
    camp.totalPdd = truncatedInt(static_cast<float>(camp.totalPdd) + m * static_cast<float>(slot.pdd));
    camp.totalMdd = truncatedInt(static_cast<float>(camp.totalMdd) + m * static_cast<float>(slot.mdd));
}

// Adds onto the totals the camps already hold, so it must run once per freshly read list; a second
// run would count the stones again.
void StarsCampModel::computeOneHeroAttrubute() {
    for (One_StarsCamp_Attribute& camp : campList) {
        for (One_Hero_Attribute& slot : camp.heroList) addStone(slot, camp);
    }
}

One_StarsCamp_Attribute* StarsCampModel::getOndeStarCampInfoByUid(int starId) {
    for (One_StarsCamp_Attribute& camp : campList) {
        if (camp.starId == starId) return &camp;
    }
    return nullptr;
}

One_StarsCamp_Attribute* StarsCampModel::getOndeStarCampInfoByWz(int position) {
    if (campList.empty()) {
        // Cleared on each call, so nothing a caller wrote through an earlier pointer is left.
        mEmptyCamp = One_StarsCamp_Attribute();
        return &mEmptyCamp;
    }
    if (position < 0 || position >= static_cast<int>(campList.size())) return &campList.front();
    return &campList[static_cast<size_t>(position)];
}

One_Hero_Attribute StarsCampModel::getOndeHeroInfoByWz(int slot) {
    const One_StarsCamp_Attribute* camp = getOndeStarCampInfoByWz(mCleckWZ);
    if (camp->heroList.empty()) return One_Hero_Attribute();
    if (slot < 0 || slot >= static_cast<int>(camp->heroList.size())) return camp->heroList.front();
    return camp->heroList[static_cast<size_t>(slot)];
}

// Rounds up: 3 camps make one page, 4 make two, none make 0.
int StarsCampModel::getYeShu() const { return static_cast<int>((campList.size() + 2) / 3); }

void StarsCampModel::parseCampShopDate(const Json::Value&) { notify(STARS_CAMP_EVENT_SHOP, nullptr); }

void StarsCampModel::parseCampXiangQianDate(const Json::Value&) { notify(STARS_CAMP_EVENT_XIANGQIAN, nullptr); }
