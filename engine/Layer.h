#pragma once

#include "engine/Node.h"

namespace engine {

// A full-window node that groups a screen's content. Its content size is the window size
// at init and its position is its bottom-left corner (it scales and turns about its
// centre).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

// A layer filled with one colour; colour and opacity are the node's own.
class LayerColor : public Layer {
public:
    // Transparent black over the whole window.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

protected:
    LayerColor() = default;
};

}  // namespace engine
