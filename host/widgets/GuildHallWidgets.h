#pragma once

namespace engine {
class Node;
}

// The guild hall as its leader sees it after the first guild reply: two members, the
// buildings of level 1 and the activities with nothing opened yet.
engine::Node* guildHallWidget();
