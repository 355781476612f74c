#include "Widget/ArmatureEnd.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

void whenMovementEnds(engine::Armature* armature, std::function<void(engine::Armature*)> then) {
    // A movement that could not start (its file or name missing) never ends: go on at once
    // rather than hold the screen.
    if (!armature->getAnimation()->isPlaying()) {
        then(armature);
        return;
    }
    armature->getAnimation()->setMovementEventCallFunc(
        [then = std::move(then)](engine::Armature* ended, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::START) return;
            const std::function<void(engine::Armature*)> next = then;  // the callback goes away below
            ended->getAnimation()->setMovementEventCallFunc(nullptr);
            next(ended);
        });
}
