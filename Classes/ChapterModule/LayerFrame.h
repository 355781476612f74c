#pragma once

#include "engine/Layer.h"

class LayerChapter;

// The campaign frame's pages: 0 the chapter map.
enum CHAPTER_TYPE {
    CHAPTER_TYPE_NORMAL = 0,
};

// The campaign's frame, owning its chapter pages. Registers itself as the campaign
// controller's frame view while it lives.
class LayerFrame : public engine::Layer {
public:
    static LayerFrame* create();
    bool init() override;

    // Shows the page of that type, making the chapter map on first use.
    void switchLayerChapter(CHAPTER_TYPE type, int zOrder);
    LayerChapter* getLayerChapter() const { return mChapter; }

protected:
    LayerFrame() = default;
    ~LayerFrame() override;

private:
    LayerChapter* mChapter = nullptr;  // a child
};
