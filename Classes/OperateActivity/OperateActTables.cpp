/*
 * Turns the rows of two tables into the activity list the operations screen works on, with each
 * activity's tasks nested inside it. A first pass over the task rows groups them by owner; a
 * second over the activity rows drops those left out and hands the rest their groups. Both passes
 * keep the table's row order.
 */
#include "OperateActivity/OperateActTables.h"

#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"

#include <unordered_map>

namespace {

// Does not set the tasks: build attaches them afterwards.
OPERATE_ACT_SORT_ITEM activityOf(const RowData& row) {
    OPERATE_ACT_SORT_ITEM activity;
    activity.id = row.getIntData("id");
    activity.tips = row.getStringData("tips");
    activity.actTyp = row.getIntData("actTyp");
    activity.tag = row.getIntData("tag");
    activity.timeTyp = row.getIntData("timeTyp");
    activity.serverTime = row.getIntData("serverTime");
    activity.serverTimeA = row.getIntData("serverTimeA");
    activity.roleTime = row.getIntData("roleTime");
    activity.openTime = row.getIntData("openTime");
    activity.endTime = row.getIntData("endTime");
    activity.sign = row.getIntData("sign");
    activity.res = row.getIntData("res");
    activity.disappear = row.getIntData("disappear");
    activity.tips2 = row.getStringData("tips2");
    return activity;
}

}  // namespace

OPERATE_ACT_INFO_ITEM OperateActTables::infoOf(const RowData& row) {
    OPERATE_ACT_INFO_ITEM info;
    info.id = row.getIntData("id");
    info.tips = row.getStringData("tips");
    info.actTyp = row.getIntData("actTyp");
    info.refTyp = row.getIntData("refTyp");
    info.amount1 = row.getIntData("amount1");
    info.amount2 = row.getIntData("amount2");
    info.price = row.getStringData("price");
    info.actInfo = row.getStringData("actInfo");
    info.check = row.getIntData("check");
    info.rewards = OperateActModel::parseRewards(row.getStringData("reward"));
    return info;
}

std::vector<OPERATE_ACT_SORT_ITEM> OperateActTables::build(bool monthCardOpen) {
    DataManager* tables = DataManager::getInstance();
    return build(*tables->getDTOperateActivitySort(), *tables->getDTOperateActivity(), monthCardOpen);
}

std::vector<OPERATE_ACT_SORT_ITEM> OperateActTables::build(DataTable& sorts, DataTable& rows, bool monthCardOpen) {
    std::unordered_map<int, std::vector<OPERATE_ACT_INFO_ITEM>> infosByOwner;
    for (const TableRows::Row& row : rows.getTableData()) {
        // A task row's actTyp holds the id of its activity, not a kind: a task with actTyp 7 ends
        // up under the activity whose id is 7.
        infosByOwner[row.second.getIntData("actTyp")].push_back(infoOf(row.second));
    }
    std::vector<OPERATE_ACT_SORT_ITEM> activities;
    // Where each activity id's tasks went: a second row of the same id copies them.
    std::unordered_map<int, size_t> firstOfId;
    for (const TableRows::Row& row : sorts.getTableData()) {
        const RowData& sort = row.second;
        if (sort.getIntData("data") == 1) continue;
        if (sort.getIntData("actTyp") == kMonthCardKind && !monthCardOpen) continue;
        OPERATE_ACT_SORT_ITEM activity = activityOf(sort);
        // Only the first row of an id finds its group intact, since the tasks are moved out of the
        // map. With ids 7, 9, 7 the third row copies from activities[0].
        const auto earlier = firstOfId.find(activity.id);
        if (earlier != firstOfId.end()) {
            activity.infos = activities[earlier->second].infos;
        } else if (auto tasks = infosByOwner.find(activity.id); tasks != infosByOwner.end()) {
            activity.infos = std::move(tasks->second);
        }
        // The size before push_back is the index this activity is about to get. emplace leaves an
        // existing entry alone, so the index stays that of the first row, and it survives the
        // vector's growth, which a pointer would not.
        firstOfId.emplace(activity.id, activities.size());
        activities.push_back(std::move(activity));
    }
    return activities;
}
