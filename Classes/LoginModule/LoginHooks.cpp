/*
 * Keeps the current hooks behind function-local statics, built on first use, so they can be
 * reached even while other globals are initialised.
 */
#include "LoginModule/LoginHooks.h"

namespace {

LoginHooks* silentHooks() {
    static LoginHooks silent;
    return &silent;
}

LoginHooks*& installedHooks() {
    static LoginHooks* current = silentHooks();
    return current;
}

}  // namespace

void LoginHooks::submitExtraData(U8ExtraGameData*) {}

LoginHooks* LoginHooks::get() { return installedHooks(); }

void LoginHooks::install(LoginHooks* hooks) { installedHooks() = hooks != nullptr ? hooks : silentHooks(); }
