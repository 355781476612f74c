#pragma once

namespace engine {
class Node;
}

// The guild hall of the running role, filled by the dev world's guild reply.
engine::Node* guildHallWidget();
