#pragma once

namespace engine {
class Node;
}

namespace arenawidgets {

// The leaderboard screen over the sample lists of the four kinds, on the level list.
engine::Node* leaderboard();
// The plunder screen over the sample tables: the Storm Crown with one of its three pieces
// held, a peace token and a shield of five minutes.
engine::Node* plunder();

}  // namespace arenawidgets
