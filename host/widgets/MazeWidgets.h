#pragma once

namespace engine {
class Node;
}

namespace mazewidgets {

// The maze board over the sample tables, as the dev world's maze reply leaves it: maze
// 10001 with five move points, the old map one piece of three, the torn map none.
engine::Node* board();

// The same board with the first box of the sample table opened: its cards to choose.
engine::Node* box();

// The same board as its merchant meets the player: ten minutes left to buy five potions at 50
// gold, his icon beside the board and his dialog open.
engine::Node* offer();

}  // namespace mazewidgets
