#pragma once

namespace engine {
class Scene;
}

namespace support {

// A fresh engine with a 1280 x 720 window (fixed height) and a running scene, as the game
// has them after start-up, and no waiting mask or record of sounds left from before.
// Gives the scene.
engine::Scene* freshEngine();

}  // namespace support
