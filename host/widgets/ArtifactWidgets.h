#pragma once

namespace engine {
class Node;
}

// The artifact screen over the world's artifacts.
engine::Node* artifactsWidget();
