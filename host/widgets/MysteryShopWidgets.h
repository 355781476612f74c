#pragma once

namespace engine {
class Node;
}

// The mystery shop over five sample goods, the third sold out, an hour before it closes.
engine::Node* mysteryShopWidget();
