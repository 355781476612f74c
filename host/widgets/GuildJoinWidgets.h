#pragma once

namespace engine {
class Node;
}

// The join window over a sample first page: nine guilds in all, one of them full and one
// applied to, with a founding price of 500 gold.
engine::Node* guildJoinWidget();
