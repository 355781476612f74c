/*
 * Keeps the payment callback in a function-local static, built on first use, so setPay works even
 * during static initialisation.
 */
#include "VipModule/VipHooks.h"

#include "engine/Log.h"

#include <utility>

namespace {

VipHooks::Pay& payHook() {
    static VipHooks::Pay pay;
    return pay;
}

}  // namespace

void VipHooks::setPay(Pay pay) { payHook() = std::move(pay); }

void VipHooks::pay(U8PayParams* params) {
    if (!payHook()) {
        engine::log("VipHooks::pay: no channel SDK, payment dropped");
        return;
    }
    payHook()(params);
}
