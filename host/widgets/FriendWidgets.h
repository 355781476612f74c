#pragma once

namespace engine {
class Node;
}

// The friends window over a sample friend store: a suggestion, a request and a stranger who
// wrote privately; its friend list is the dev world's answer to the window's request.
engine::Node* sampleFriendWindow();
