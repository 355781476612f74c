#pragma once

#include "ChapterModule/IChapterMapView.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"

#include <map>

class ChapterModel;
class ChapterNode;
struct tagUI_CHAPTER_STORY_PARAM;
namespace engine {
class Event;
class Touch;
}  // namespace engine
namespace engine::ui {
class ImageView;
class Layout;
}  // namespace engine::ui

struct tagUI_Chapter {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ScrollView* pMapLayer[7] = {};
    std::map<int, ChapterNode*> mapChapterNode;  // by chapter id, on layer 5
};

// The world map of the story chapters: seven parallax picture layers scrolled by one
// invisible scroll view, and a node per chapter on the ground layer. Registers itself as
// the chapter controller's chapter view while it lives.
class LayerChapter : public engine::Layer, public Observer, public IChapterMapView {
public:
    static constexpr const char* kLayout = "Image/UIChapter/UIChapter.ExportJson";
    static constexpr const char* kSheet = "Image/UIChapter/Bg/Bg.plist";
    static constexpr int kGroundLayer = 5;
    static constexpr float kDragLimit = 20.0f;

    static LayerChapter* create();
    bool init() override;
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void updateSelf(void* param) override;

    void updateChapterState(tagUI_CHAPTER_STORY_PARAM* param);
    // The player chose a node; a node not of this map does nothing.
    void onChapterSelected(ChapterNode* node);
    void onChapterSelected(int chapterId) override;
    void switch2Chapter(int chapterOrder, CHAPTER_NODE_POS pos) override;
    void onChapterScroll(float x, float y);
    void initTouchEvent();
    void releaseTouchEvent();
    // Whether the image's pixel under the touch is more than faintly opaque.
    bool alphaTouchCheck(engine::ui::ImageView* image, engine::Touch* touch);

    const tagUI_Chapter& getUi() const { return m_ui; }
    engine::ui::ScrollView* getTouchScrollView() const { return m_pTouchScrollView; }
    engine::Node* getTouchNode() const { return m_pTouchNode; }
    ChapterNode* getPressedNode() const { return m_pPressedNode; }

protected:
    LayerChapter();
    ~LayerChapter() override;

private:
    void createMapFrame();
    void createMapLayer(int layer);
    void onTouchScroll(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void releaseFromDrag(engine::Touch* touch);

    tagUI_Chapter m_ui;
    engine::Node* m_pTouchNode = nullptr;
    engine::Vec2 m_touchStartPos;
    engine::ui::ScrollView* m_pTouchScrollView = nullptr;
    ChapterNode* m_pPressedNode = nullptr;
    bool m_bFirstEnter = true;

    ScopedObservation<ChapterModel> mObservation;
};
