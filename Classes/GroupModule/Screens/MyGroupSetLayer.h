/*
 * Ties a modal pop-up to the group model and to its own widgets. The widget pointers sit together
 * in one struct, the button handlers receive a SETLAYER_CALLBACK_TYPE beside the sender, and model
 * changes come in through updateSelf, the override for observers. The level bounds, the edited
 * limit and the two flags are plain members of the layer, so the handlers work on shared state and
 * the layer must outlive every callback bound to it.
 */
#pragma once

#include "GroupModule/MyGroupTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

class CustomScrollBar;
class MyGroupModel;

namespace engine {
namespace ui {
class Button;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// The pointers are raw and start as null, so a widget that was never looked up reads as null and
// not as garbage. A const reference to this struct protects the pointers only; the widgets behind
// them can still be changed.
struct tagUI_GroupSet {
    engine::ui::Widget* root = nullptr;
    engine::ui::Layout* panelSet = nullptr;
    engine::ui::Layout* panelApprove = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Text* labMembers = nullptr;
    engine::ui::CheckBox* checkApproval = nullptr;
    engine::ui::CheckBox* checkFree = nullptr;
    engine::ui::Button* btnRaise = nullptr;
    engine::ui::Button* btnLower = nullptr;
    engine::ui::Text* labLevel = nullptr;
    engine::ui::Button* btnSave = nullptr;
    engine::ui::Button* btnDisband = nullptr;
    engine::ui::Button* btnSet = nullptr;
    engine::ui::Button* btnApprove = nullptr;
    engine::ui::ListView* listApplicants = nullptr;
    CustomScrollBar* scrollBar = nullptr;
};

// One set of tags serves both onBtnClick and onBtnClickADDorSub, so a new value must not collide
// with one that either handler already uses.
enum SETLAYER_CALLBACK_TYPE : int {
    SETLAYER_CLOSE = 0,
    SETLAYER_DISBAND = 1,
    SETLAYER_SAVE = 2,
    SETLAYER_TAB_SET = 3,
    SETLAYER_TAB_APPROVE = 4,
    SETLAYER_RAISE = 5,
    SETLAYER_LOWER = 6,
};

// The guild's management pop-up: the join limit edited locally and sent on save, the
// applicants with their accept and refuse buttons, and the disband button.
class MyGroupSetLayer : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGang/UIGang_Set.ExportJson";
    static constexpr const char* kRowFile = "Image/UIGang/UIGang_ApprovalList.ExportJson";
    static constexpr float kHoldDelay = 0.5f;
    static constexpr float kStepInterval = 0.1f;

    static MyGroupSetLayer* create();
    bool init() override;
    void updateSelf(void* param) override;

    const tagUI_GroupSet& getUi() const { return mUi; }
    // Returns a reference to the live member, so later edits show through it; copy the value to
    // keep a snapshot.
    const JoinLimit& getEditedLimit() const { return mLimit; }

protected:
    MyGroupSetLayer();
    ~MyGroupSetLayer() override;

private:
    bool initUI();
    void initAutyUi();
    void ReflushListView();
    void addApplicantRows();
    void setMemberText();
    void setJoinInLevelText(int level);
    void setJoinInFlag();
    void setJoinLimitCheckBox(JoinType type);
    void selectTab(bool approval);
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, SETLAYER_CALLBACK_TYPE tag);
    void onBtnClickADDorSub(engine::Ref* sender, engine::ui::Widget::TouchEventType type, SETLAYER_CALLBACK_TYPE tag);
    void onApplicant(engine::ui::Widget::TouchEventType type, int uid, bool accept);
    void onBtnDissolveCallBack();
    void onCheckBoxCallBackON(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void onCheckBoxCallBackOFF(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void setAddOrSubtract(bool raise);
    void judgeLongPressed(float dt);
    void stopStepping();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    tagUI_GroupSet mUi;
    int mLowest = 0;
    int mHighest = 0;
    JoinLimit mLimit;
    bool mUnchanged = true;
    bool mRaising = false;

    // Declared last and therefore destroyed first, while the widgets' struct and the edited limit
    // still exist.
    ScopedObservation<MyGroupModel> mObservation;
};
