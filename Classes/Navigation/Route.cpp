/*
 * Keeps the list of route entries and hands the screens they make to the Director or the running
 * scene. Entries join the list when constructed and leave it when destroyed. The Route template
 * makes a node and passes it straight to one of the three functions here, which answer whether it
 * was shown.
 */
#include "Navigation/Route.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>

namespace navigation {

namespace {

// Built on first use, so global entries in any source file can register during start-up. It is
// complete before the first entry is, and therefore destroyed after it.
std::vector<const RouteEntry*>& entries() {
    static std::vector<const RouteEntry*> all;
    return all;
}

}  // namespace

const std::vector<const RouteEntry*>& allRoutes() { return entries(); }

void reportUnset(const char* name) { engine::log("Route %s: no screen is registered for it", name); }

namespace {

engine::Scene* asScene(engine::Node* node, const char* name) {
    // Not logged here: an unset entry has already been reported by make.
    if (node == nullptr) return nullptr;
    auto* scene = dynamic_cast<engine::Scene*>(node);
    if (scene == nullptr) engine::log("Route %s: its screen is no scene", name);
    return scene;
}

}  // namespace

bool pushScene(engine::Node* node, const char* name) {
    engine::Scene* scene = asScene(node, name);
    if (scene == nullptr) return false;
    engine::Director::getInstance()->pushScene(scene);
    return true;
}

bool replaceScene(engine::Node* node, const char* name) {
    engine::Scene* scene = asScene(node, name);
    if (scene == nullptr) return false;
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}

bool addToRunningScene(engine::Node* node, int zOrder, const char* name) {
    if (node == nullptr) return false;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        engine::log("Route %s: no scene runs to show it over", name);
        return false;
    }
    running->addChild(node, zOrder);
    return true;
}

}  // namespace navigation

// Only the pointer is kept, so the name must outlive the entry, as a literal does.
RouteEntry::RouteEntry(const char* name) : mName(name) { navigation::entries().push_back(this); }

RouteEntry::~RouteEntry() {
    auto& all = navigation::entries();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}
