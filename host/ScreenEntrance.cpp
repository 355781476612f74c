#include "ScreenEntrance.h"

#include "TreeDump.h"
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

std::string stepName(const Node* node) {
    return node->getName().empty() ? TreeDump::kindOf(node) : node->getName();
}

// Depth first: what still plays from the node down, with its path from the scene.
std::string playingUnder(Node* node, const std::string& path) {
    // A node that has not entered plays nothing, nor does anything under it.
    if (!node->isRunning()) return "";
    const std::string here = path.empty() ? stepName(node) : path + "/" + stepName(node);
    const Director* director = Director::getInstance();
    if (director->getActionManager()->hasEndingActions(node)) return "an action on " + here;
    if (director->getScheduler()->hasEndingTimers(node)) return "a timer of " + here;
    if (const Armature* armature = dynamic_cast<const Armature*>(node)) {
        const ArmatureAnimation* animation = armature->getAnimation();
        if (animation && animation->isPlaying() && !animation->isLooping()) return "a movement of " + here;
    }
    if (const auto* scroll = dynamic_cast<const ui::ScrollView*>(node)) {
        if (scroll->isAutoScrolling()) return "a scroll of " + here;
    }
    for (Node* child : node->getChildren()) {
        std::string playing = playingUnder(child, here);
        if (!playing.empty()) return playing;
    }
    return "";
}

}  // namespace

std::string ScreenEntrance::stillPlaying() {
    const Director* director = Director::getInstance();
    Scene* running = director->getRunningScene();
    if (!running) return "no running scene";
    if (director->getSceneStack().empty() || director->getSceneStack().back() != running) return "a scene change";
    return playingUnder(running, "");
}
