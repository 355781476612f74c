#pragma once

namespace engine {
class Node;
}

// The world boss screen over the dev world's running event: the first boss killed, the
// second open, the last two not yet open.
engine::Node* worldBossWidget();
// The best activities: the world boss running, the maze counting to its opening, the
// barriers without a countdown and plunder.
engine::Node* bestActivitiesWidget();
