#include "ScreenEntrance.h"

#include "TreeDump.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// What plays on the node itself ("" when nothing does).
const char* playingOn(Node* node) {
    const Director* director = Director::getInstance();
    if (director->getActionManager()->hasEndingActions(node)) return "an action on ";
    if (director->getScheduler()->hasEndingTimers(node)) return "a timer of ";
    // A countdown or a typed line shows from its first tick on.
    if (director->getScheduler()->hasRepeatsBeforeTheirFirstCall(node)) return "a first tick of ";
    if (const Armature* armature = dynamic_cast<const Armature*>(node)) {
        const ArmatureAnimation* animation = armature->getAnimation();
        if (animation && animation->isPlaying() && !animation->isLooping()) return "a movement of ";
    }
    if (const auto* scroll = dynamic_cast<const ui::ScrollView*>(node)) {
        if (scroll->isAutoScrolling()) return "a scroll of ";
    }
    return "";
}

// Depth first: what still plays from the node down, with its path from the scene.
std::string playingUnder(Node* node) {
    // A node that has not entered plays nothing, nor does anything under it.
    if (!node->isRunning()) return "";
    const std::string playing = playingOn(node);
    if (!playing.empty()) return playing + TreeDump::pathOf(node);
    for (Node* child : node->getChildren()) {
        std::string under = playingUnder(child);
        if (!under.empty()) return under;
    }
    return "";
}

}  // namespace

std::string ScreenEntrance::stillPlaying() {
    const Director* director = Director::getInstance();
    Scene* running = director->getRunningScene();
    if (!running) return "no running scene";
    if (director->getSceneStack().empty() || director->getSceneStack().back() != running) return "a scene change";
    std::string playing = playingUnder(running);
    if (!playing.empty()) return playing;
    // The game's clock drives the screens' countdowns: they show from its first tick on.
    const LocalTimer* clock = LocalTimer::existingInstance();
    if (clock != nullptr && director->getScheduler()->hasRepeatsBeforeTheirFirstCall(clock)) {
        return "the first tick of the game's clock";
    }
    return "";
}
