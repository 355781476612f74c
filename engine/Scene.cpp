/*
 * Creates the root node and makes it cover the window once Node::init() has succeeded.
 */
#include "engine/Scene.h"

#include "engine/CreateHelper.h"
#include "engine/WindowCover.h"

namespace engine {

Scene* Scene::create() { return createInitialised(new Scene()); }

bool Scene::init() {
    if (!Node::init()) return false;
    coverWindow(*this);
    return true;
}

}  // namespace engine
