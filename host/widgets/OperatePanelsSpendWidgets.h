#pragma once

namespace engine {
class Node;
}

// The operations screen over one sample activity of each spending panel (month card, super
// friend, financial plan, VIP packs, exchange, limited buy) and their progress.
engine::Node* operatePanelsSpendWidget();
