#pragma once

namespace engine {
class Node;
}

// The affection widgets over the sample world: the Blade (41001) at goodwill level 2 with
// 40 friendship points, map 501 and a board with the marker in its middle.
namespace lovewidgets {

// The goodwill level-up of the Blade from level 2 to 3, with one gift and its friendship.
engine::Node* levelUp();
// The Blade's attribute panel.
engine::Node* attributes();
// The treasure board of map 501, five steps left, in its own scene as the affection screen
// opens it.
engine::Node* treasureBoard();
// The affection screen over the dev world's heroes and gifts, the grid shown.
engine::Node* affection();

}  // namespace lovewidgets
