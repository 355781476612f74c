/*
 * Declares the building window, the widget pointers it works with and the tags that tell its
 * buttons apart. The create call takes the building type and binds the widgets; presses arrive in
 * onBtnClick by tag, and results come back through updateSelf.
 */
#pragma once

#include "GroupModule/MyGroupTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

class MyGroupModel;

namespace engine {
namespace ui {
class Button;
class Layout;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// One donation option's widgets.
struct tagUI_Donation {
    engine::ui::Text* labExp = nullptr;
    engine::ui::Text* labPopularity = nullptr;
    engine::ui::Text* labCost = nullptr;
    engine::ui::Button* btnDonate = nullptr;
};

// The pointers start as null and stay so for widgets that were not bound, so users must check
// them. The window's node tree holds the widgets, not this struct.
struct tagUI_GroupBuild {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Layout* pnlBuilding = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Text* labLevel = nullptr;
    engine::ui::LoadingBar* shopExpBar = nullptr;
    engine::ui::LoadingBar* todayExpBar = nullptr;
    engine::ui::Text* shopExpText = nullptr;
    engine::ui::Text* todayExpText = nullptr;
    engine::ui::Text* labTips = nullptr;
    engine::ui::Text* labTips2 = nullptr;
    engine::ui::Text* labTime = nullptr;
    // Indexed by DonateType minus 1.
    tagUI_Donation donations[3];  // common, high, money
};

// The three donate tags must stay 1 to 3, since initUI computes them from the array index plus 1.
enum BUILD_CALLBACK_TYPE : int {
    BUILD_CALLBACK_CLOSE = 0,
    BUILD_CALLBACK_COMMON = 1,
    BUILD_CALLBACK_HIGH = 2,
    BUILD_CALLBACK_MONEY = 3,
};

// A guild building's window: its level, experience, the guild's donations of the day, and
// the three donations, checked against the player's allowance and funds before sending.
class MyGroupBuildLayer : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGang/UIGang_Building.ExportJson";

    // Returns null if the window can't be built.
    static MyGroupBuildLayer* create(BuildType type);
    void updateSelf(void* param) override;

    const tagUI_GroupBuild& getUi() const { return mUi; }

protected:
    MyGroupBuildLayer();
    ~MyGroupBuildLayer() override;

private:
    using ModalLayer::init;
    bool init(BuildType type);
    bool initUI();
    void initBuildInfo();
    void refreshBuildUIinfo();
    void iniJuanXian();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, BUILD_CALLBACK_TYPE tag);
    void onBtnExitCallBack();
    void donate(DonateType kind);

    tagUI_GroupBuild mUi;
    BuildType mType = BUILD_NONE;
    // True until the first donate press, whether or not that press was accepted; it decides if
    // closing asks for the guild's data.
    bool mNoDonationTried = true;

    ScopedObservation<MyGroupModel> mObservation;
};
