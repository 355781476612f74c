#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

// The windows that open over a screen only in a state the dev world's roads do not reach
// (a trial chest floor, a guild activity's history, a fight's skill flash, a tutorial's story
// animation), and the friends scene, by widget name.
std::vector<std::pair<std::string, std::function<engine::Node*()>>> windowWidgets();
