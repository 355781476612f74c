#pragma once

#include <string>

namespace engine {
class Node;
}

// The operations screen over the world's activities and their progress, opened on the tab of
// activity `actId` (chosen) once the world's list has drawn it.
engine::Node* operationsOnTab(int actId);
// Empty when the world's activities (11015) hold activity `actId`; else a line naming it.
std::string operationsTabNeeds(int actId);
