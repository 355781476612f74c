#pragma once

namespace engine {
class Node;
}

namespace arenawidgets {

// The leaderboard screen on the level list, as the dev world answers it.
engine::Node* leaderboard();
// The plunder screen over the sample tables: the Storm Crown with one of its three pieces
// held and a peace token, the rest as the dev world answers.
engine::Node* plunder();

}  // namespace arenawidgets
