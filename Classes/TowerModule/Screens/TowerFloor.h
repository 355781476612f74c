#pragma once

#include "TowerModule/TowerTypes.h"
#include "engine/Geometry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Layer;
class Node;
}  // namespace engine

// One screen-high slice of the tower or the trial: two floors, each with its base, label,
// target (an opponent's figure or a chest) and, on the tower, its clear condition. Floors
// other than the current one lie under a mask, which fades away when the floor becomes
// current; a tap on the current floor's target goes to the owning window.
class TowerFloor : public engine::ui::Layout {
public:
    static constexpr int kTargetTagBase = 1000;
    static constexpr int kMaskTag = 4;
    static constexpr int kMaskZOrder = 4;
    static constexpr const char* kClickUnlockKey = "TowerFloor::onTargetClicked";

    static TowerFloor* create(TOWER_TYPE type, int firstFloor);
    using engine::ui::Layout::init;
    virtual bool init(TOWER_TYPE type, int firstFloor);
    void setParent(engine::Layer* owner) { m_pParent = owner; }
    void updateFloorState();
    void onTargetClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType event, TOWER_FIGHT_TYPE type);
    void onAnimationDone(engine::Node* mask, int floor);

    int getFirstFloor() const { return m_nLogicFirstFloor; }
    engine::Node* getTarget(int index) const { return m_Target[index]; }
    engine::Node* getCondition(int index) const { return m_Condition[index]; }
    engine::ui::Layout* getMask(int index) const { return m_layoutDisable[index]; }
    const engine::Vec2& getBasePosition(int index) const { return m_posBase[index]; }

protected:
    TowerFloor() = default;

private:
    void judgePosition();
    void initUI();
    void addBackground();
    void addFloorLabels();
    engine::Node* createTarget(int floor);
    engine::Node* createFigure(int floor);
    engine::Node* createCondition(int floor);
    void addMask(int index);
    bool isWideFrame() const;

    int m_nTowerType = TOWER_TYPE_TOWER;
    engine::Layer* m_pParent = nullptr;
    int m_nLogicFirstFloor = 1;
    engine::Vec2 m_posBase[2];
    engine::Vec2 m_posTarget[2];
    engine::Node* m_Target[2] = {nullptr, nullptr};
    engine::Node* m_Condition[2] = {nullptr, nullptr};
    engine::ui::Layout* m_layoutDisable[2] = {nullptr, nullptr};
    bool m_bClickLock = false;
};
