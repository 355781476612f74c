#pragma once

namespace engine {
class Node;
}

// The artifact screen with the first sample artifact active and refined part of the way.
engine::Node* artifactsWidget();
