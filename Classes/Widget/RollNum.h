#pragma once

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {
class ImageView;
}
}  // namespace engine

// One window of a slot-machine number: two copies of a digit strip (0 at the bottom, a
// digit every 130 units) stacked and scrolled through a clipped 95 x 130 window. It speeds
// up after setRun, eases down after setStop and comes to rest on its number once it
// holds the group's turn; about to rest, it posts "test" so the next digit takes the turn.
class RollNum : public engine::ui::Layout {
public:
    static constexpr const char* kStripImage = "Image/Icon/global/img_number2.png";
    static constexpr const char* kTurnPassed = "test";
    static constexpr float kWidth = 95.0f;
    static constexpr float kPitch = 130.0f;
    static constexpr float kTurnDelay = 0.2f;

    static RollNum* create();
    bool init() override;

    virtual bool getMoveUp() const { return mMoveUp; }
    virtual void setMoveUp(bool moveUp) { mMoveUp = moveUp; }
    virtual bool getCanNotify() const { return mCanNotify; }
    virtual void setCanNotify(bool canNotify) { mCanNotify = canNotify; }

    int getNumber() const { return mNumber; }
    // immediately: the strips jump so the digit shows at once; else only the target moves.
    void setNumber(int digit, bool immediately);
    // Ticks every frame from `delay` seconds on, speeding up; an earlier tick is dropped.
    void setRun(float delay);
    void setStop();
    bool setArrive();
    void updateNumber(float dt);

    // The digit the window shows now: the one under the strip that covers it.
    int shownDigit() const;

protected:
    RollNum() = default;

private:
    enum Phase { kSpeedingUp = 0, kSlowingDown = 1, kStopping = 2 };

    float stripHeight() const;
    void placeStrips();
    void move();
    // Hands the turn on after kTurnDelay.
    void passTurn();

    bool mMoveUp = false;
    bool mCanNotify = false;
    int mNumber = 0;
    float mRemaining = 0.0f;
    float mTarget = 0.0f;
    engine::ui::ImageView* mStrip1 = nullptr;
    engine::ui::ImageView* mStrip2 = nullptr;
    float mStrip1Y = 0.0f;
    float mStrip2Y = 0.0f;
    int mPhase = kSpeedingUp;
    float mSpeed = 0.0f;
};
