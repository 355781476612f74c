#pragma once

#include "OperateActivity/OperateActModel.h"

#include <vector>

class DataTable;
class RowData;

// The activities the shipped tables hold: OperateActivitySort's rows with their tasks from
// OperateActivity, in row id order.
class OperateActTables {
public:
    static constexpr int kMonthCardKind = 2;

    // The tables of the data manager, the month-card rows left out unless it is open.
    static std::vector<OPERATE_ACT_SORT_ITEM> build(bool monthCardOpen);
    // One pass over the task rows, grouped by their activity; one over the activities.
    static std::vector<OPERATE_ACT_SORT_ITEM> build(DataTable& sorts, DataTable& rows, bool monthCardOpen);
    static OPERATE_ACT_INFO_ITEM infoOf(const RowData& row);
};
