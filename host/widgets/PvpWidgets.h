#pragma once

namespace engine {
class Node;
}

namespace pvpwidgets {

// The ranked arena over the sample tables at rank 10 with no challenge left, among a dozen
// opponents.
engine::Node* arena();
// The arena hub over the sample tables: the arena and plunder as the main hero's level
// opens them.
engine::Node* arenaHub();

}  // namespace pvpwidgets
