#pragma once

namespace engine {
class Node;
}

// The gift mall over two sample package lists.
engine::Node* giftMallWidget();

// The gift pop-up the main city shows on arrival, over the dev world's starter chest.
engine::Node* giftPopWidget();
