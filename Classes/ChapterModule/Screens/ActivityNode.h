#pragma once

#include "ChapterModule/ActivityModel.h"
#include "DoubleBonus/DoubleBonusData.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Node.h"

#include <string>

class DoubleBonusModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

class LayerActivity;

struct tagUI_ActivityNode {
    engine::ui::Layout* pLayout = nullptr;
    engine::ui::ImageView* pImgCard = nullptr;
    engine::ui::ImageView* pImgFrame = nullptr;  // only while selected
    engine::ui::Text* pLabTimes = nullptr;
    engine::ui::Button* pBtnEnter = nullptr;
    engine::ui::Text* pLabTips = nullptr;
};

// One activity's card on the activity screen: its picture, featured heroes and rewards, the
// entries left, the enter button and selection frame while selected, and the double-bonus
// mark while a period of its kind runs.
class ActivityNode : public engine::Node, public Observer {
public:
    static constexpr const char* kDoubleBonusName = "double_bonus";

    static ActivityNode* create(LayerActivity* parent, const tagUI_ACTIVITY_NODE_PARAM& param);
    using Node::init;
    virtual bool init(LayerActivity* parent, const tagUI_ACTIVITY_NODE_PARAM& param);
    void updateSelf(void* param) override;

    void setSelected(bool on);
    void updateState(const tagActivityState* state);
    void showDoubleBonusTips(bool on);
    int getActivityId() const { return m_nActivityId; }
    ACTIVITY_TYPE getActivityType() const { return m_eActivityType; }
    bool operator==(const int& id) const { return m_nActivityId == id; }

    DOUBLE_BONUS_TYPE checkTypeByActivityType() const;
    static ACTIVITY_TYPE checkTypeByDoubleBonusType(DOUBLE_BONUS_TYPE type);
    static std::string getTips(ACTIVITY_TYPE type);
    static int getResId(int activityId);

    const tagUI_ActivityNode& ui() const { return m_ui; }

private:
    ActivityNode();
    ~ActivityNode() override;

    void initUI(const tagUI_ACTIVITY_NODE_PARAM& param);
    void showTimes(int useable, int total);

    tagUI_ActivityNode m_ui;
    LayerActivity* m_pParent = nullptr;
    int m_nActivityId = -1;
    ACTIVITY_TYPE m_eActivityType = ACTIVITY_TYPE_1;

    ScopedObservation<DoubleBonusModel> mObservation;
};
