#pragma once

// Where switch2Chapter places the chosen chapter's node in the view.
enum CHAPTER_NODE_POS {
    CHAPTER_NODE_POS_LEFT = 0,
    CHAPTER_NODE_POS_CENTRE = 1,
};

// What the chapter controller asks of the chapter map while it is registered.
class IChapterMapView {
public:
    // Opens the chapter's barrier panel.
    virtual void onChapterSelected(int chapterId) = 0;
    // Scrolls the map so that the chapter of that order stands at pos.
    virtual void switch2Chapter(int chapterOrder, CHAPTER_NODE_POS pos) = 0;

protected:
    ~IChapterMapView() = default;
};
