#pragma once

namespace engine {
class Node;
}

// The world boss screen over a running event (an hour left): the first boss killed, the
// second open at half health, the last two not yet open; 1500 damage reaches the first tier.
engine::Node* worldBossWidget();
// The best activities: the world boss running, the maze counting to its opening, the
// barriers without a countdown and plunder.
engine::Node* bestActivitiesWidget();
