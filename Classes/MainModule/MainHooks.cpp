/*
 * Holds one replaceable callback for the first-recharge state and drops the state while none is
 * set.
 */
#include "MainModule/MainHooks.h"

#include <utility>

namespace {

MainHooks::Tell& firstRecharge() {
    static MainHooks::Tell tell;
    return tell;
}

}  // namespace

void MainHooks::setFirstRechargeState(Tell tell) { firstRecharge() = std::move(tell); }

void MainHooks::firstRechargeState(int state) {
    if (firstRecharge()) firstRecharge()(state);
}
