/*
 * Decides whether an activity runs and how long it still has, from its timeTyp and the stamps in a
 * Clock. Types 1 and 2 count openTime in days from the server's opening or the role's creation,
 * and endTime in seconds from that start; type 3 takes both as absolute stamps.
 */
#include "OperateActivity/OperateActTimeRule.h"

#include "Utils/Time/LocalTimer.h"

#include <algorithm>
#include <climits>

namespace {

// Widened before multiplying: from 24,856 days on the product no longer fits a 32-bit int.
long long days(int count) { return static_cast<long long>(count) * OperateActTimeRule::kDay; }

int clampToInt(long long seconds) { return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX)); }

}  // namespace

OperateActTimeRule::Clock OperateActTimeRule::current() {
    OperateActModel* model = OperateActModel::getInstance();
    return {model->getOpenTime(), model->getCreateTime(), LocalTimer::getInstance()->getCurServerTime()};
}

long long OperateActTimeRule::startOf(const OPERATE_ACT_SORT_ITEM& activity, const Clock& clock) {
    switch (activity.timeTyp) {
        case 1: return clock.serverOpened + days(activity.openTime);
        case 2: return clock.roleCreated + days(activity.openTime);
        default: return 0;
    }
}

int OperateActTimeRule::leftTimeOf(const OPERATE_ACT_SORT_ITEM& activity, const Clock& clock) {
    switch (activity.timeTyp) {
        case 1:
        case 2:
            // A negative endTime means no end, so there is nothing to count down.
            if (activity.endTime < 0) return 0;
            // With a base stamp of 1000, openTime 2 and endTime 3600, the start is 173800; at
            // 173900 there are 3500 seconds left.
            return clampToInt(startOf(activity, clock) + activity.endTime - clock.now);
        case 3: return clampToInt(activity.endTime - clock.now);
        default: return activity.leftTime;
    }
}

bool OperateActTimeRule::isOpen(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft, const Clock& clock) {
    if (checkLeft && activity.leftTime <= 0) return false;
    const long long start = startOf(activity, clock);
    // Refuses a start more than serverTimeA days after the server opened: with 30, a role created
    // on day 28 and openTime 3 would start on day 31.
    if (start > clock.serverOpened + days(activity.serverTimeA)) return false;
    const long long roleLimit = clock.roleCreated + days(activity.roleTime);
    const long long serverLimit = clock.serverOpened + days(activity.serverTime);
    if (activity.timeTyp == 1 || activity.timeTyp == 2) {
        // The role must already be roleTime days old when the activity starts; 0 or less turns the
        // test off. The next line asks the same of the server.
        if (activity.roleTime > 0 && roleLimit > start) return false;
        if (activity.serverTime > 0 && serverLimit > start) return false;
        if (activity.endTime < 0) return clock.now >= start;
        return start <= clock.now && clock.now <= start + activity.endTime;
    }
    if (activity.timeTyp == 3) {
        // Every case of stamps takes the same window and compares the limits with its start.
        if (activity.roleTime > 0 && roleLimit > activity.openTime) return false;
        if (activity.serverTime > 0 && serverLimit > activity.openTime) return false;
        return activity.openTime <= clock.now && clock.now <= activity.endTime;
    }
    return false;
}
