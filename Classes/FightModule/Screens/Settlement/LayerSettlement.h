#pragma once

#include <string>
#include <vector>

#include "FightModule/tagSettlementInfo.h"
#include "engine/Layer.h"
#include "engine/armature/MovementEventType.h"
#include "engine/ui/Widget.h"

class SceneFight;
class UIToolHeader;

namespace engine {
class Armature;
class Bone;
namespace ui {
class Layout;
}
}  // namespace engine

// The settlement screen of one fight, over the battle scene that it leaves through. It
// tells the result through a chain of armature animations, then waits for a tap.
class LayerSettlement : public engine::Layer {
public:
    // The defeat shortcuts, tags of the bones that carry them.
    enum Btn_Tag {
        BTN_RECRUIT = 101,
        BTN_HERO_GROWTH = 102,
        BTN_EQUIP_GROWTH = 103,
        BTN_FORMATION = 104,
    };
    // Which tappable thing a tap came from.
    enum UI_Settlement_Widget {
        WIDGET_SCREEN = 0,
        WIDGET_NEXT_BARRIER = 11,
    };

    static constexpr int kWaitingZOrder = 99;
    static constexpr int kHintZOrder = 3;
    // A chain that never reaches the hint (a missing export, movement or event) still
    // offers the way out after this long.
    static constexpr float kHintFallbackSeconds = 10.0f;
    static constexpr const char* kTouchHint = "Image/Icon/global/img_dianjipingmu.png";
    static constexpr const char* kNextBarrierImage = "Image/Icon/global/img_tiaozhanxiayiguan.png";
    static constexpr const char* kButtonFolder = "Image/UIChapter/Settlement/";

    static LayerSettlement* create(tagSettlementInfo info);

    using Layer::init;
    virtual bool init(tagSettlementInfo info);
    void onEnter() override;

    // The battle scene that the player leaves through.
    void setLogicParent(SceneFight* scene) { mLogicParent = scene; }
    SceneFight* getLogicParent() const { return mLogicParent; }
    const tagSettlementInfo& getInfo() const { return mInfo; }

    void showTouchContinue(bool isWin);
    void onLayerTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);
    void enableTouch(engine::Bone* bone, Btn_Tag tag);
    void onBtnCLicked(int tag);
    void onLevelUpDone();

    engine::ui::Layout* getRoot() const { return mRoot; }
    engine::Armature* getAniWin() const { return mAniWin; }
    engine::Armature* getAniStars() const { return mAniStars; }
    const std::vector<UIToolHeader*>& getItemHeads() const { return mItemHeads; }
    bool isHintShown() const { return mHintShown; }

private:
    LayerSettlement() = default;

    void initUI();
    void showOpening();
    void movementEventCallFunc(engine::MovementEventType type, const std::string& movement);
    void frameEventCallFunc(const std::string& event);
    void showSecondWinStage();
    void showResultPanel();
    void showGlobalExp();
    void showGlobalLevelUp(int index, const engine::Vec2& position);
    void runItemAnimation(int index);
    void shiningStar(UIToolHeader* head);
    void leave(int widget);
    // Next 31-bit draw of the sparkles' own generator.
    long sparkleDraw();

    SceneFight* mLogicParent = nullptr;
    tagSettlementInfo mInfo;
    engine::ui::Layout* mRoot = nullptr;
    engine::Armature* mAniWin = nullptr;
    engine::Armature* mAniStars = nullptr;
    std::vector<UIToolHeader*> mItemHeads;
    bool mHintShown = false;
    bool mPanelShown = false;
    unsigned short mSparkleState[3] = {0, 0, 0};
};
