#pragma once

#include "ChapterModule/ChapterTypes.h"
#include "engine/Node.h"

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

class LayerActivity;
struct tagBarrierInfo;

struct tagUI_ActivityBarrierNode {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ImageView* pImgDifficulty = nullptr;
    engine::ui::Layout* pPnlBg = nullptr;
    engine::ui::Text* pLabLevel = nullptr;
    engine::ui::ImageView* pImgDenseFog = nullptr;
    engine::ui::Button* pBtnSweep = nullptr;
    engine::ui::Button* pBtnFrame = nullptr;
};

// One stage of the entered activity: its picture and difficulty, the entry level, a fog over
// a stage the main hero's level does not reach, the challenge frame and, once passed, the
// sweep button.
class ActivityBarrierNode : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "Image/UIActivity/UIDifficultyNode.ExportJson";

    static ActivityBarrierNode* create(LayerActivity* parent, int activityId, ACTIVITY_TYPE type,
                                       const tagBarrierInfo* record, int difficulty);
    using Node::init;
    virtual bool init(LayerActivity* parent, int activityId, ACTIVITY_TYPE type, const tagBarrierInfo* record,
                      int difficulty);

    int getBarrierId() const { return m_nBarrierId; }
    const tagUI_ActivityBarrierNode& ui() const { return m_ui; }

private:
    ActivityBarrierNode() = default;

    bool initUI(const tagBarrierInfo& record, int difficulty);

    tagUI_ActivityBarrierNode m_ui;
    LayerActivity* m_pParent = nullptr;
    int m_nActivityId = -1;
    int m_nBarrierId = -1;
    ACTIVITY_TYPE m_eActivityType = ACTIVITY_TYPE_1;
};
