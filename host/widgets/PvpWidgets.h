#pragma once

namespace engine {
class Node;
}

namespace pvpwidgets {

// The ranked arena over the sample tables, as the dev world's arena reply fills it.
engine::Node* arena();
// The arena hub over the sample tables: the arena and plunder as the main hero's level
// opens them.
engine::Node* arenaHub();

}  // namespace pvpwidgets
