#pragma once

#include <functional>
#include <vector>

#include "FightModule/FightSide.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

class Fighter;
class LayerFighter;
class SpineAnimation;
class UIBuffDelegate;
class UIFighterHp;
struct BuffUpdateParam;
struct HarmParam;

namespace engine {
class Sprite;
}

// One fighter on the battle screen: its skeleton, HP bar, ground shadow and buff icons,
// and the moves, poses and death it plays.
class UIFighter : public engine::Node {
public:
    using E_SIDE = FightSide;
    enum MOVE_SPEED_TYPE { MOVE_EASE_IN = 0, MOVE_EASE_OUT = 1, MOVE_CONSTANT = 2 };
    static constexpr int kJumpMoveType = 2;
    static constexpr float kMoveTimeScale = 10.0f;
    static constexpr float kSlowLandingTimeScale = 0.6f;
    static constexpr float kTickSpacing = 0.35f;
    static constexpr const char* kShadowImage = "Image/Fight/img_shadow.png";

    static UIFighter* create(int resId, E_SIDE side, int index, bool isAssist);
    ~UIFighter() override;

    using Node::init;
    virtual bool init(int resId, E_SIDE side, int index, bool isAssist);
    void onEnter() override;
    void onExit() override;

    virtual E_SIDE getSide() const { return mSide; }
    virtual int getIndex() const { return mIndex; }
    virtual LayerFighter* getLayerFighter() const { return mLayerFighter; }
    int getResId() const { return mResId; }
    SpineAnimation* getSkeletonAnimation() const { return mSkeleton; }
    UIFighterHp* getHpBar() const { return mHpBar; }
    engine::Sprite* getShadow() const { return mShadow; }
    UIBuffDelegate* getBuffDelegate() const { return mBuffDelegate; }
    Fighter* getFighterData(bool isAssist) const;

    engine::Vec2 getOriginPosition() const;
    virtual void setOriginPosition();
    virtual void setPositionByIndex(E_SIDE side, int index);
    virtual void setDirection(E_SIDE side);
    virtual void setOriginZorder();
    static bool isPointEqual(const engine::Vec2& a, const engine::Vec2& b);

    // Every run, jump and return: take-off, the move (an arc for a jump), then the landing
    // when asked for; `onArrive` at the end.
    void startActionJump(int moveType, int speedType, bool trail, bool landing, const engine::Vec2& target, float speed,
                         float height, const std::function<void()>& onArrive, bool slowLanding);

    void updateHP(bool isAssist);
    // A floating number over the view.
    void addDamage(int harm, int harmType);
    // The blow that empties a side slows the whole battle for a moment.
    void slowMotion();
    void onSlowMotionReturn(float dt);
    // The buff ticks of a round end, one after the other; HP and death settle at the last.
    void startBuffRoundEffect(std::vector<HarmParam>* ticks);
    void buffRoundEffect(HarmParam* tick, bool isLast);
    void startActionDead();
    virtual void onActionDeadEnd(int trackIndex);
    virtual void playActionWait();
    void playActionWin();
    void updateBuff(BuffUpdateParam* update);
    void removeAllUIBuff();

private:
    UIFighter() = default;

    E_SIDE mSide = kMySide;
    int mIndex = -1;
    int mResId = -1;
    SpineAnimation* mSkeleton = nullptr;
    UIFighterHp* mHpBar = nullptr;
    LayerFighter* mLayerFighter = nullptr;
    UIBuffDelegate* mBuffDelegate = nullptr;
    engine::Sprite* mShadow = nullptr;
};
