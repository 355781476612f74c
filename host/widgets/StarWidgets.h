#pragma once

#include <vector>

namespace engine {
class Node;
}

// The star systems' widget screens: "star-lighting", "star-camps", "star-stones".
struct StarWidget {
    const char* name;
    const char* about;
    engine::Node* (*make)();
};
std::vector<StarWidget> starWidgets();
