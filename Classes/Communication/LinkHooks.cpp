#include "Communication/LinkHooks.h"

namespace {

LinkHooks* silentHooks() {
    static LinkHooks silent;
    return &silent;
}

LinkHooks*& installedHooks() {
    static LinkHooks* current = silentHooks();
    return current;
}

}  // namespace

void LinkHooks::askPlayer(int, bool, AnswerCallback) {}

void LinkHooks::showRefusal(const std::string&) {}

LinkZone LinkHooks::zone() { return {}; }

LinkHooks* LinkHooks::get() { return installedHooks(); }

void LinkHooks::install(LinkHooks* hooks) { installedHooks() = hooks != nullptr ? hooks : silentHooks(); }
