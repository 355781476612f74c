/*
 * Builds a window-sized node: once Node::init succeeds, coverWindow does the fitting.
 */
#include "engine/Layer.h"

#include "engine/CreateHelper.h"
#include "engine/WindowCover.h"

namespace engine {

Layer* Layer::create() { return createInitialised(new Layer()); }

bool Layer::init() {
    if (!Node::init()) return false;
    coverWindow(*this);
    return true;
}

}  // namespace engine
