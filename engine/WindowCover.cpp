/*
 * Gives a node the window's size and a centred anchor that its position ignores.
 */
#include "engine/WindowCover.h"

#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

void coverWindow(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2(0.5f, 0.5f));
    node.setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
