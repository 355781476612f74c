#pragma once

namespace engine {
class Node;
}

namespace arenawidgets {

// The leaderboard screen on the level list, as the dev world answers it.
engine::Node* leaderboard();
// The plunder screen over the world's bag and its answers.
engine::Node* plunder();

}  // namespace arenawidgets
