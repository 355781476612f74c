#pragma once

namespace engine {
class Node;
}

// The gift mall over two sample package lists.
engine::Node* giftMallWidget();
