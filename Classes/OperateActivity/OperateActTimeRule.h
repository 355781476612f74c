#pragma once

#include "OperateActivity/OperateActModel.h"

// When an operations activity runs: its window from the server's opening, the role's
// creation or its own stamps, and the seconds it has left.
class OperateActTimeRule {
public:
    static constexpr int kDay = 86400;

    // The clock an activity is judged against: server opening, role creation and now, in
    // server seconds.
    struct Clock {
        long long serverOpened = 0;
        long long roleCreated = 0;
        long long now = 0;
    };

    // The model's opening and creation stamps with the server time of the client clock.
    static Clock current();
    // The start day's stamp (0 for timeTyp 3 and unknown kinds).
    static long long startOf(const OPERATE_ACT_SORT_ITEM& activity, const Clock& clock);
    // The seconds left; other timeTyp values keep the activity's own.
    static int leftTimeOf(const OPERATE_ACT_SORT_ITEM& activity, const Clock& clock);
    // Open now; with checkLeft an activity with no seconds left is closed.
    static bool isOpen(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft, const Clock& clock);
};
