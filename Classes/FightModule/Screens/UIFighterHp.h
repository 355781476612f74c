#pragma once

#include "FightModule/FightSide.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
}
}  // namespace engine

// A fighter's health bar: a frame, a fill bar by percent and an optional attribute icon.
class UIFighterHp : public engine::Node {
public:
    static constexpr float kPositionY = 190.0f;

    // The side is not used; attribute 1 to 3 shows its icon, any other value none.
    static UIFighterHp* create(FightSide side, int attribute);

    using Node::init;
    virtual bool init(FightSide side, int attribute);
    // 0 to 100.
    virtual void setPercent(float percent);
    virtual float getPercent();

    engine::ui::LoadingBar* getBar() const { return m_pBar; }
    engine::Sprite* getFrame() const { return mFrame; }

protected:
    UIFighterHp() = default;

private:
    engine::ui::LoadingBar* m_pBar = nullptr;
    engine::Sprite* mFrame = nullptr;
};
