#include "OperateActivity/OperateActModel.h"

#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"

std::vector<OPERATEA_PRIZE_ITEM> OperateActModel::parseRewards(const std::string& text) {
    std::vector<OPERATEA_PRIZE_ITEM> rewards;
    if (text.empty()) return rewards;
    std::vector<std::string> entries;
    StringFormat::split(entries, text, "|");
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const size_t semi = entry.find(';');
        const int kind = leading::toInt(entry.substr(0, semi).c_str());
        const int amount = semi == std::string::npos ? 0 : leading::toInt(entry.substr(semi + 1).c_str());
        rewards.push_back({kind, amount});
    }
    return rewards;
}

void OperateActModel::parseOprateSuppleMentTable(const Json::Value& data) {
    mOperatActivty.clear();
    const Json::Value& infos = reply::array(data, "ActiveInfoList");
    for (const Json::Value& entry : reply::array(data, "ActiveTimeList")) {
        OPERATE_ACT_SORT_ITEM act;
        act.id = reply::toInt(entry, "id");
        act.tips = reply::toString(entry, "tips");
        act.actTyp = reply::toInt(entry, "actTyp");
        act.tag = reply::toInt(entry, "tag");
        act.timeTyp = reply::toInt(entry, "timeTyp");
        act.serverTime = reply::toInt(entry, "serverTime");
        act.serverTimeA = reply::toInt(entry, "serverTimeA");
        act.roleTime = reply::toInt(entry, "roleTime");
        act.openTime = reply::toInt(entry, "openTime");
        act.endTime = reply::toInt(entry, "endTime");
        act.sign = reply::toInt(entry, "sign");
        act.res = reply::toInt(entry, "res");
        act.disappear = reply::toInt(entry, "disappear");
        act.tips2 = reply::toString(entry, "tips2");
        for (const Json::Value& row : infos) {
            if (reply::toInt(row, "actTyp") != act.id) continue;
            OPERATE_ACT_INFO_ITEM info;
            info.id = reply::toInt(row, "id");
            info.tips = reply::toString(row, "tips");
            info.actTyp = act.id;
            info.refTyp = reply::toInt(row, "refTyp");
            // The thresholds come as text.
            info.amount1 = leading::toInt(reply::toString(row, "amount1").c_str());
            info.amount2 = leading::toInt(reply::toString(row, "amount2").c_str());
            info.amount3 = reply::toString(row, "amount3");
            info.price = reply::toString(row, "price");
            info.actInfo = reply::toString(row, "actInfo");
            info.check = reply::toInt(row, "check");
            info.rewards = parseRewards(reply::toString(row, "reward"));
            act.infos.push_back(std::move(info));
        }
        mOperatActivty.push_back(std::move(act));
    }
    notify(OPRATEACT_EVENT_SUPPLEMENT_TABLE, nullptr);
}

void OperateActModel::notify(OPRATEACT_EVENT_TYPE event, void* data) { notifyChange(event, data); }

namespace {

constexpr int kMonthCardDaysRow = 10125;

}  // namespace

void OperateActModel::setBuyMonthCard() {
    mIsBuyMonthCard = true;
    const RowData* row = DataManager::getInstance()->searchToolSystemById(kMonthCardDaysRow);
    if (row != nullptr) mRemaday += row->getIntData("value");
}

void OperateActModel::setBuyExtremeCard() {
    mIsBuyExtremeCard = true;
    mCard2Status = true;
}
