#pragma once

namespace engine {
class Node;
}

// The mystery shop over the dev world's goods, an hour before it closes.
engine::Node* mysteryShopWidget();
