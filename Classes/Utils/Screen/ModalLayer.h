#pragma once

#include "engine/Layer.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

// The base of every pop-up: dims what lies beneath, swallows every touch its children do
// not take, can close on a touch of its empty area, and closes on the next frame so a
// pop-up may ask to close from inside its own callbacks.
class ModalLayer : public engine::LayerColor {
public:
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void show(engine::Node* parent, int zOrder);
    // Removes the layer at the next scheduler pass; asking twice removes it once.
    void dispose();
    void callBackDispose(float dt);
    void setClickEmptyDispose(bool dispose) { mClickEmptyDispose = dispose; }

protected:
    ModalLayer() = default;
    ~ModalLayer() override;

private:
    bool mClickEmptyDispose = false;
};
