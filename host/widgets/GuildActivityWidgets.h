#pragma once

namespace engine {
class Node;
}

// The prize hunt of a sample guild: the hunting ground at level 1 (2 hunts a day), one
// hunt used and none under way, so the nine prizes lie face up.
engine::Node* guildActivityWidget();
