/*
 * Declares a scene that wraps a single layer.
 */
#pragma once

#include "engine/Scene.h"

class MarvellousActiveLayer;

// The best activities' scene.
class MarvellousActiveScene : public engine::Scene {
public:
    static MarvellousActiveScene* create();
    bool init() override;
    void onEnter() override;

    MarvellousActiveLayer* getLayer() const { return m_layer; }

private:
    // Null until init has made the layer.
    MarvellousActiveLayer* m_layer = nullptr;
};
