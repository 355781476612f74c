#pragma once

namespace engine {
class Node;
}

// The refinery over a sample bag: two kinds of trigram stones and a stack of hero shards.
engine::Node* refineryWidget();
