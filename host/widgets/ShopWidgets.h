#pragma once

namespace engine {
class Node;
}

// The first refining exchange shop over two sample goods, the second sold out.
engine::Node* shopExchangeWidget();
// The shop hub on the general goods, their page filled with sample goods as the first
// replies would.
engine::Node* shopHubWidget();
// The draw screen revealing a sample ten-draw.
engine::Node* shopDrawWidget();
