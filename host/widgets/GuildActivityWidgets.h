#pragma once

#include <string>

namespace engine {
class Node;
}

// The prize hunt of the world's guild, as its main page has it.
engine::Node* guildActivityWidget();
// Empty when the world's guild main page holds the role's guild; else a line naming it.
std::string guildActivityNeeds();
