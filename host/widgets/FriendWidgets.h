#pragma once

namespace engine {
class Node;
}

// The friends window over the world's friend list, which it asks for as it opens; its other
// tabs ask theirs as they open.
engine::Node* worldFriendWindow();
