/*
 * Keeps three callbacks in function-local statics, built on first use, so they can be set even
 * while other globals are being initialised. Setting one replaces the former callback.
 */
#include "HeroModule/HeroHooks.h"

#include <utility>

namespace {

HeroHooks::Tell& levelUp() {
    static HeroHooks::Tell tell;
    return tell;
}

HeroHooks::Tell& levelSeen() {
    static HeroHooks::Tell tell;
    return tell;
}

HeroHooks::Ask& improvable() {
    static HeroHooks::Ask ask;
    return ask;
}

}  // namespace

void HeroHooks::setMainHeroLevelUp(Tell tell) { levelUp() = std::move(tell); }

void HeroHooks::mainHeroLevelUp(int level) {
    if (levelUp()) levelUp()(level);
}

void HeroHooks::setMainHeroLevelSeen(Tell tell) { levelSeen() = std::move(tell); }

void HeroHooks::mainHeroLevelSeen(int level) {
    if (levelSeen()) levelSeen()(level);
}

void HeroHooks::setWornItemImprovable(Ask ask) { improvable() = std::move(ask); }

// Calling an empty std::function throws, so the test must come first.
bool HeroHooks::wornItemImprovable(int itemId) { return improvable() && improvable()(itemId); }
