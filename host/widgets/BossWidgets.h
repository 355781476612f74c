#pragma once

namespace engine {
class Node;
}

// The world boss screen over the world's running event, which it asks for.
engine::Node* worldBossWidget();
// The best activities over the world's list, which they ask for.
engine::Node* bestActivitiesWidget();
