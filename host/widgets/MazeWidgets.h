#pragma once

namespace engine {
class Node;
}

namespace mazewidgets {

// The maze board over the sample tables, as the dev world's maze reply leaves it: maze
// 10001 with five move points, the old map one piece of three, the torn map none.
engine::Node* board();

}  // namespace mazewidgets
