#pragma once

namespace engine {
class Node;
}

// The first refining exchange shop over the dev world's goods.
engine::Node* shopExchangeWidget();
// The shop hub on the general goods, as the dev world answers them.
engine::Node* shopHubWidget();
// The draw screen revealing a sample ten-draw.
engine::Node* shopDrawWidget();
