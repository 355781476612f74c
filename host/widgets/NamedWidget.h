#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// A widget screen the host can open by name, with one line on what it shows, and the
// commands whose answers it takes from its world beyond the role's, and what it needs the
// role to hold (empty, or a line naming what it lacks).
struct NamedWidget {
    const char* name;
    const char* about;
    engine::Node* (*make)();
    std::vector<int> takes = {};
    std::string (*needs)() = nullptr;
};
