#pragma once

#include "engine/Node.h"

namespace engine {

// The root of a tree the director runs. It covers the window: its content size is the
// window size at init and its position is its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
