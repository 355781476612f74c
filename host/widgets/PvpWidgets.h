#pragma once

namespace engine {
class Node;
}

namespace pvpwidgets {

// The ranked arena over the sample tables at rank 9 with no challenge left, its opponents
// not yet listed.
engine::Node* arena();

}  // namespace pvpwidgets
