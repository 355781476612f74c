#pragma once

#include "ChapterModule/IChapterFrameView.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <map>

class LayerChapter;
namespace engine::ui {
class Button;
class Layout;
}  // namespace engine::ui

struct tagUI_Frame {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlFrame = nullptr;
    engine::ui::Button* pBtnIndex[5] = {};
};

// The campaign's frame: the top bar with its back button, five index buttons that scroll the
// chapter map, and the chapter pages by type. Registers itself as the chapter controller's
// frame view while it lives.
class LayerFrame : public engine::Layer, public IChapterFrameView {
public:
    static constexpr const char* kLayout = "Image/UIChapter/UIFrame.ExportJson";
    static constexpr int kHeadInfoType = 20;
    static constexpr int kTagBack = 2;

    static LayerFrame* create();
    bool init() override;
    // An uncovered campaign takes the controller's registration back.
    void onEnter() override;
    void initUI();

    void switchLayerChapter(CHAPTER_TYPE type, int zOrder) override;
    void showLayerChapter(CHAPTER_TYPE type);
    // The barrier panel hides the frame and its page while it is open.
    void setFrameEnabled(bool enabled);
    void onChapterIndexBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);

    LayerChapter* getLayerChapter() const;
    CHAPTER_TYPE getCurChapterType() const { return m_eCurChapterType; }
    const tagUI_Frame& getUi() const { return m_ui; }

protected:
    LayerFrame();
    ~LayerFrame() override;

private:
    tagUI_Frame m_ui;
    std::map<CHAPTER_TYPE, engine::Layer*> m_mapLayerChapter;  // children of the root
    CHAPTER_TYPE m_eCurChapterType = CHAPTER_TYPE_NONE;

    // Frames alive at once: the controller goes with the last one.
    static int ms_nLiveFrames;
};
