#pragma once

#include "ChapterModule/ChapterTypes.h"
#include "engine/Geometry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Layer;
class Ref;
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

struct tagUI_BARRIER_PARAM;

// The pictures of one barrier card.
struct tagUI_BarrierNode {
    engine::ui::ImageView* pImgBg = nullptr;
    engine::ui::ImageView* pImgNamePlate = nullptr;
    engine::ui::Text* pLabName = nullptr;
    engine::ui::ImageView* pImgFrame = nullptr;
    engine::ui::ImageView* pImgNotOpen = nullptr;
    engine::ui::ImageView* pImgLock = nullptr;
    engine::ui::ImageView* pImgBoss = nullptr;
    engine::ui::ImageView* pImgFight = nullptr;
    engine::ui::ImageView* pImgNew = nullptr;
};

// One card of the barrier panel's list: picture, frame by level, name, stars, boss, the
// first-clear rewards, the lock and the "new" mark; hops up while selected.
class BarrierNode : public engine::ui::Layout {
public:
    static constexpr const char* kFolder = "Image/UIBarrier/Barrier/";
    static constexpr float kRaise = 10.0f;
    static constexpr float kRaiseTime = 0.1f;
    static constexpr float kLowerTime = 0.05f;

    // Null when the record is null or the node cannot be built.
    static BarrierNode* create(tagUI_BARRIER_PARAM* param);
    using Layout::init;
    bool init(tagUI_BARRIER_PARAM* param);

    void setBarrierEnable(bool enabled);
    void updateSelected(bool selected);
    void updatePopUp();
    void updateNewFlag(bool show);
    void onBarrierClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void setOriPosition(const engine::Vec2& position) { m_posOri = position; }
    void setLogicParentLayer(engine::Layer* layer) { m_pLogicParentLayer = layer; }

    int getBarrierId() const { return m_nBarrierId; }
    bool isSelected() const { return m_bSelected; }
    bool isPopped() const { return m_bPopped; }
    const tagUI_BarrierNode& getUI() const { return m_ui; }

protected:
    BarrierNode() = default;

private:
    void initUI(const tagUI_BARRIER_PARAM& param);
    std::string framePicture(int kind) const;

    tagUI_BarrierNode m_ui;
    engine::Layer* m_pLogicParentLayer = nullptr;
    bool m_bOpened = false;
    int m_nBarrierId = -1;
    BARRIER_LEVEL m_eLevel = BARRIER_LEVEL_NORMAL;
    bool m_bSelected = false;
    engine::Vec2 m_posOri;
    bool m_bPopped = false;
    int m_nBossShowId = -1;
};
