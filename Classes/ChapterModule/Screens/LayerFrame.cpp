/*
 * Shows the campaign's frame and swaps the chapter pages under it. The constructor registers the
 * frame with the chapter controller, init builds the widgets, and the index buttons and back
 * button lead to handlers here. Pages sit in a map by chapter type and are made only when
 * switchLayerChapter first asks for them, so code that reads the map must expect null layers. A
 * class-wide count of live frames decides when the destructor may also take the controller down.
 */
#include "ChapterModule/Screens/LayerFrame.h"

#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/LayerChapter.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "Navigation/Routes.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <string>

int LayerFrame::ms_nLiveFrames = 0;

LayerFrame::LayerFrame() {
    // Both keys exist from the start with no page behind them: switchLayerChapter ignores a type
    // without an entry, and getLayerChapter reads the map with at(), which throws on a missing
    // key.
    m_mapLayerChapter = {{CHAPTER_TYPE_NORMAL, nullptr}, {CHAPTER_TYPE_OTHER, nullptr}};
    ChapterController::getInstance()->setChapterFrameView(this);
    ++ms_nLiveFrames;
}

// Another campaign's frame may have taken the registration meanwhile: only this frame's own
// is withdrawn, and the controller goes with the last frame unless a sweep still reports to it.
LayerFrame::~LayerFrame() {
    --ms_nLiveFrames;
    ChapterController* controller = ChapterController::existingInstance();
    if (controller == nullptr) return;
    // Withdrawn before the controller's fate is decided, since a controller kept alive by a sweep
    // would otherwise hold a pointer to a dead frame.
    if (controller->getChapterFrameView() == this) controller->setChapterFrameView(nullptr);
    // The store goes first at logout: a frame outliving it makes no new one, and no sweep runs.
    const ChapterModel* model = ChapterModel::existingInstance();
    if (ms_nLiveFrames == 0 && (model == nullptr || !model->getSweepState().bSweeping)) {
        ChapterController::destroyInstance();
    }
}

LayerFrame* LayerFrame::create() { return engine::createInitialised(new LayerFrame()); }

bool LayerFrame::init() {
    if (!Layer::init()) return false;
    // A layout that fails to load does not fail init: the widget pointers stay null, which the
    // methods that use them test for.
    initUI();
    return true;
}

void LayerFrame::onEnter() {
    Layer::onEnter();
    ChapterController::getInstance()->setChapterFrameView(this);
}

void LayerFrame::initUI() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visibleSize = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    m_ui.pRoot = ScreenFrame("LayerFrame", kLayout)
                     .unfitted()
                     .headBar(kHeadInfoType,
                              [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                  onBtnClicked(sender, type, kTagBack);
                              })
                     .headIn("Pnl_Frame")
                     .headOrder(9)
                     .headAt(engine::Vec2(-origin.x, 0.0f))
                     .addTo(this);
    if (m_ui.pRoot == nullptr) return;
    bindChildWidgets(m_ui.pRoot, {{"Pnl_Frame", &m_ui.pPnlFrame}});
    if (m_ui.pPnlFrame != nullptr) m_ui.pPnlFrame->setContentSize(visibleSize);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Btn_" + std::to_string(i + 1);
        // The name must live until the call returns, as the list holds only its c_str() pointer.
        // The handler captures i by value, so Btn_1 reports index 0 and Btn_5 index 4.
        bindWidgets(m_ui.pRoot, {{name.c_str(), &m_ui.pBtnIndex[i], nullptr,
                                  [this, i](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                      onChapterIndexBtnClicked(sender, type, i);
                                  }}});
    }
}

LayerChapter* LayerFrame::getLayerChapter() const {
    // Null until the normal page has been made, so callers must test the result.
    return dynamic_cast<LayerChapter*>(m_mapLayerChapter.at(CHAPTER_TYPE_NORMAL));
}

void LayerFrame::onChapterIndexBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int index) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        if (LayerChapter* chapter = getLayerChapter()) {
            // Index 0 goes to chapter 1, and the others to multiples of ten: index 1 to 10, index
            // 4 to 40.
            chapter->switch2Chapter(index == 0 ? 1 : index * 10, CHAPTER_NODE_POS_LEFT);
        }
    }
}

void LayerFrame::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int tag) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED || tag != kTagBack) return;
    engine::Director* director = engine::Director::getInstance();
    // The flag is class-wide and holds what the last chapter scene built was given: set, the scene
    // below is returned to; clear, the main city's loading screen replaces this one.
    if (SceneChapter::getChapterBackFlag()) {
        director->popScene();
    } else {
        routes::mainCityLoading.replace();
    }
}

void LayerFrame::switchLayerChapter(CHAPTER_TYPE type, int zOrder) {
    if (type == m_eCurChapterType) return;
    const auto entry = m_mapLayerChapter.find(type);
    if (entry == m_mapLayerChapter.end()) return;
    if (entry->second == nullptr && type == CHAPTER_TYPE_NORMAL && m_ui.pRoot != nullptr) {
        if (LayerChapter* chapter = LayerChapter::create()) {
            entry->second = chapter;
            // The root owns the page from here on; the map keeps a plain pointer to it.
            m_ui.pRoot->addChild(chapter, zOrder);
        }
    }
    m_eCurChapterType = type;
    showLayerChapter(type);
}

void LayerFrame::showLayerChapter(CHAPTER_TYPE type) {
    for (auto& [key, layer] : m_mapLayerChapter) {
        // The normal page stays visible whatever the type, so any other page shows together with
        // it.
        if (layer != nullptr) layer->setVisible(key == type || key == CHAPTER_TYPE_NORMAL);
    }
}

void LayerFrame::setFrameEnabled(bool enabled) {
    if (m_ui.pPnlFrame != nullptr) {
        m_ui.pPnlFrame->setVisible(enabled);
        m_ui.pPnlFrame->setEnabled(enabled);
    }
    // Just the current type's page follows the panel. Before the first switch the type has no
    // entry in the map, and the panel alone changes.
    const auto entry = m_mapLayerChapter.find(m_eCurChapterType);
    if (entry != m_mapLayerChapter.end() && entry->second != nullptr) entry->second->setVisible(enabled);
}
