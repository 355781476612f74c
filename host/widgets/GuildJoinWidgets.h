#pragma once

namespace engine {
class Node;
}

// The join window over the world's first page of guilds, which it asks for as it opens.
engine::Node* guildJoinWidget();
