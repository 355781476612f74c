#pragma once

namespace engine {
class Node;
}

// The first refining exchange shop over two sample goods, the second sold out.
engine::Node* shopExchangeWidget();
