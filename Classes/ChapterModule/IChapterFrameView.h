#pragma once

// The campaign frame's pages: 0 the chapter map; 2 has an entry but never a page.
enum CHAPTER_TYPE : int {
    CHAPTER_TYPE_NORMAL = 0,
    CHAPTER_TYPE_OTHER = 2,
    CHAPTER_TYPE_NONE = 99,
};

// What the chapter controller asks of the campaign's frame while it is registered.
class IChapterFrameView {
public:
    // Shows the page of that type, making the chapter map on first use.
    virtual void switchLayerChapter(CHAPTER_TYPE type, int zOrder) = 0;

protected:
    ~IChapterFrameView() = default;
};
