#pragma once

namespace engine {
class Node;
}

// The friends window over a sample friend store: two friends, a suggestion, a request and a
// stranger who wrote privately.
engine::Node* sampleFriendWindow();
