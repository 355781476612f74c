#pragma once

#include <functional>

namespace engine {
class Armature;
}

// Runs `then` once, when the armature's movement first ends (completes, or ends a loop),
// and forgets the callback; at once when the movement is not playing. `then` may remove
// the armature.
void whenMovementEnds(engine::Armature* armature, std::function<void(engine::Armature*)> then);
