#pragma once

#include "FightModule/Screens/UIManualSkillItem.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class SceneFight;

// The bar of the own side's active skills at the bottom of the battle: a tap buys a
// ready skill with the side's skill points; the hero uses it at its side's next turn.
class LayerManualSkill : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/UInewfight/UInewfight_manuskill.ExportJson";
    static constexpr const char* kTipName = "tipSkill";
    static constexpr int kTipZOrder = 9999;
    static constexpr int kMinSlots = 6;
    static constexpr float kSlotGap = 15.0f;

    static LayerManualSkill* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The flag does not change what is shown.
    virtual void updateUI(bool afterPurchase);
    virtual void initSkill();
    virtual void initUI();
    virtual void onBtnSkill(engine::Ref* sender, engine::ui::Widget::TouchEventType type, UIManualSkillItem* item);

    const std::vector<UIManualSkillItem*>& getItems() const { return m_vecItem; }
    engine::Node* getSlotBar() const { return m_pSlotBar; }

protected:
    LayerManualSkill() = default;

private:
    // The scene that holds the bar: recorded on entering, or its parent before that.
    SceneFight* sceneFight() const;
    void removeTip();

    SceneFight* m_pSceneFight = nullptr;
    std::vector<UIManualSkillItem*> m_vecItem;
    engine::Node* m_pSlotBar = nullptr;
};
