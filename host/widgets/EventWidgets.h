#pragma once

namespace engine {
class Node;
}

// The gold activity screen over the dev world's activity: three draws (VIP 0, 1 and 2), no
// results of other players yet.
engine::Node* goldActivityWidget();
// The new-server activity screen over the dev world's state, for the sample roster.
engine::Node* newServerWidget();
