#pragma once

#include <string>

namespace engine {
class Node;
}

// The gift mall as the main city opens it: it asks the world for its package lists.
engine::Node* giftMallWidget();

// The gift pop-up the main city shows on arrival, over the world's first arrival gift.
engine::Node* giftPopWidget();
// Empty when the world's arrival gifts hold one; else a line naming what they lack.
std::string arrivalGiftNeeds();
