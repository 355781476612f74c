#pragma once

#include "engine/Node.h"

#include <vector>

class RollNum;

// Drives a row of rolling digits on a parent layer: they roll together and, once
// stopped, come to rest from left to right, each taking the turn when the one before it
// posts "test"; after the last, "getMoney" is posted. Every living group hears every
// "test", so only one group may roll at a time.
class RollNumGroup : public engine::Node {
public:
    static constexpr const char* kFinished = "getMoney";
    static constexpr float kSpacing = 112.0f;
    static constexpr int kDigitZOrder = 999;

    // The digits and the group itself go onto `parent`. Null when it cannot be made.
    static RollNumGroup* createWithGameLayer(engine::Node* parent, int count);
    ~RollNumGroup() override;
    bool initWithGameLayer(engine::Node* parent, int count);

    virtual engine::Node* getGameLayer() const { return mGameLayer; }
    virtual void setGameLayer(engine::Node* layer) { mGameLayer = layer; }
    virtual bool getRunNum() const { return mRunning; }
    virtual void setRunNum(bool running) { mRunning = running; }

    // Places the digits 112 apart from `position` on; the group itself does not move.
    void setPosition(const engine::Vec2& position) override;
    // Shows the number's lowest digits at once, with leading zeros.
    void setCurNum(int number);
    // False, changing nothing, while a roll is under way.
    bool setRun();
    // Only the first stop after a start counts.
    void setStop(int number);
    void setNotity(engine::Ref* sender);

    const std::vector<RollNum*>& getDigits() const { return mDigits; }

protected:
    RollNumGroup();

private:
    engine::Node* mGameLayer = nullptr;
    bool mRunning = false;
    std::vector<RollNum*> mDigits;  // children of the parent layer, not retained
    int mTurn = 0;
    bool mStopped = false;
};
