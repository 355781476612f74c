#pragma once

#include "engine/Layer.h"

// Where switch2Chapter places the chosen chapter's node in the view.
enum CHAPTER_NODE_POS {
    CHAPTER_NODE_POS_LEFT = 0,
    CHAPTER_NODE_POS_CENTRE = 1,
};

// The world map of the story chapters. Registers itself as the campaign controller's
// chapter view while it lives.
class LayerChapter : public engine::Layer {
public:
    static LayerChapter* create();
    bool init() override;

    // Makes the chapter the controller's open chapter.
    void onChapterSelected(int chapterId);
    // Moves the map's focus to the chapter of that order, placed by pos.
    void switch2Chapter(int chapterOrder, CHAPTER_NODE_POS pos);
    int getFocusedOrder() const { return mFocusedOrder; }
    CHAPTER_NODE_POS getFocusedPos() const { return mFocusedPos; }

protected:
    LayerChapter() = default;
    ~LayerChapter() override;

private:
    int mFocusedOrder = 0;
    CHAPTER_NODE_POS mFocusedPos = CHAPTER_NODE_POS_LEFT;
};
