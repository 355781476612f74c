#pragma once

namespace engine {
class Node;
}

// The refinery over the role's bag: its trigram stones and hero shards.
engine::Node* refineryWidget();
