/*
 * Declares the activity screen as both a layer and an observer, with the state that links its
 * steps. The selected activity, the chosen barrier and the pending action outlive a single touch,
 * so that a purchase notice can continue what the player began. Two flags follow the scene's life:
 * one marks the first entry, the other blocks a second challenge while the formation scene opens.
 */
#pragma once

#include "ChapterModule/ChapterTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A forward declaration is enough for the mObservation member because the constructor and
// destructor are defined in the source file, which includes the full type.
class ActivityModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

class ActivityNode;
struct tagActivityState;
struct tagUI_ACTIVITY_NODE_PARAM;

// Plain pointers to widgets in the scene graph, not owned here. Each of the three layouts is bound
// separately, so one group can be null while the others are set.
struct tagUI_Activity {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlActivity = nullptr;
    engine::ui::Layout* pPnlDifficulty = nullptr;
    engine::ui::ImageView* pImgBg1 = nullptr;
    engine::ui::Layout* pPnlContent = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::Text* pLabNumber = nullptr;
    // The entry purchase panel.
    engine::ui::Layout* pBuyRoot = nullptr;
    engine::ui::ImageView* pBuyImgVip = nullptr;
    engine::ui::Text* pLabWenzi1 = nullptr;
    engine::ui::Text* pLabWenzi2 = nullptr;
    engine::ui::Text* pLabWenzi4 = nullptr;
    engine::ui::Text* pLabCost = nullptr;
    engine::ui::Text* pLabLeftTimes = nullptr;
    engine::ui::Button* pBtnBuyOk = nullptr;
    engine::ui::Button* pBtnBuyCancel = nullptr;
    engine::ui::Button* pBtnBuyClose = nullptr;
    // The higher VIP level's offer panel.
    engine::ui::Layout* pVipRoot = nullptr;
    engine::ui::ImageView* pImgDi = nullptr;
    engine::ui::ImageView* pVipImgVip = nullptr;
    engine::ui::Text* pLabTips1 = nullptr;
    engine::ui::Text* pLabTips2 = nullptr;
    engine::ui::Text* pLabCount = nullptr;
    engine::ui::Button* pBtnVipOk = nullptr;
    engine::ui::Button* pBtnVipCancel = nullptr;
    engine::ui::Button* pBtnVipClose = nullptr;
};

// The activity screen: one card per open activity in a fanned row, the stage panel of the
// entered activity, and the entry purchase and VIP offer panels. Redraws on the activity
// store's notifications.
class LayerActivity : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIActivity/UIMain.ExportJson";
    static constexpr const char* kBuyLayoutFile = "Image/UiNewbuy/UIVip_State.ExportJson";
    static constexpr const char* kVipLayoutFile = "Image/UiNewbuy/UiVipUp.ExportJson";

    // Tags handed to tagged() and switched on in onBtnClicked(). Cancel and close have separate
    // tags but do the same thing.
    enum UI_ACTIVITY_WIDGET {
        UI_ACTIVITY_WIDGET_BACK = 0,
        UI_ACTIVITY_WIDGET_VIP_OK = 1,
        UI_ACTIVITY_WIDGET_VIP_CANCEL = 2,
        UI_ACTIVITY_WIDGET_VIP_CLOSE = 3,
        UI_ACTIVITY_WIDGET_BUY_OK = 4,
        UI_ACTIVITY_WIDGET_BUY_CANCEL = 5,
        UI_ACTIVITY_WIDGET_BUY_CLOSE = 6,
    };
    // What to run again once entries have been bought; PENDING_NONE makes a purchase notice do
    // nothing.
    enum PendingAction { PENDING_NONE = -1, PENDING_CHALLENGE = 0, PENDING_SWEEP = 1 };

    // pushed tells how to leave: true pops back to the scene below, false replaces this one with
    // the main city.
    static LayerActivity* create(bool pushed);
    using Layer::init;
    virtual bool init(bool pushed);
    void updateSelf(void* param) override;

    void onEnter() override;
    void onExit() override;
    // Leaving runs once, a frame after the back button.
    void update(float dt) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onActivityClicked(engine::Node* node, engine::ui::Widget::TouchEventType type, int index);
    void onActivityEnter(int activityId);
    void onChallenge(int barrierId);
    void onSweep(int barrierId);

    // Forwards to LayerBarrier, so both screens show the same icon for a level.
    static std::string getVipIcon(int level);

    const tagUI_Activity& ui() const { return m_ui; }
    const std::vector<ActivityNode*>& activityNodes() const { return m_vcActivityNode; }
    int getCurActivityId() const { return m_nCurActivityId; }
    ACTIVITY_TYPE getCurActivityType() const { return m_eCurActivityType; }

private:
    LayerActivity();
    ~LayerActivity() override;

    void initUI();
    void initVipUI_1();
    void initVipUI_2();
    std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> tagged(int tag);
    void updateActivityList(const std::vector<tagUI_ACTIVITY_NODE_PARAM>& list);
    void updateActivityNode(const tagActivityState& state);
    void selectCard(int index);
    void showStages(int activityId);
    bool preChallenge(int barrierId);
    void checkBuyCondition();
    void showSweepRewards(const std::map<int, int>& rewards);

    tagUI_Activity m_ui;
    // Cards in row order; a card's index here is the index that the click handlers receive. The
    // scene graph owns the nodes.
    std::vector<ActivityNode*> m_vcActivityNode;
    // Stays -1 until a card is selected.
    int m_nCurActivityId = -1;
    ACTIVITY_TYPE m_eCurActivityType = ACTIVITY_TYPE_1;
    // Barrier of the latest attempt, kept for the retry after a purchase.
    int m_nCurBarrierId = -1;
    PendingAction m_nPendingAction = PENDING_NONE;
    bool m_bFirstEnter = true;
    bool m_bIsPushScene = false;
    // Cleared when the formation scene is pushed, set again in onEnter().
    bool m_bCanChallenge = true;

    ScopedObservation<ActivityModel> mObservation;
};
