#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

// The star systems' widget screens, by name: "star-lighting", "star-camps", "star-stones".
std::vector<std::pair<std::string, std::function<engine::Node*()>>> starWidgets();
