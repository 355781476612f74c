#pragma once

namespace engine {
class Node;
}

// The gold activity screen over an open activity of two hours with three draws (VIP 0, 1
// and 2) and two results of other players.
engine::Node* goldActivityWidget();
