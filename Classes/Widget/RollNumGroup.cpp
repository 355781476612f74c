/*
 * Passes one turn along a row of digits so that they come to rest from left to right. Starting a
 * roll gives the turn to the first digit alone; each "test" heard then raises mTurn and hands the
 * turn to the digit at that index. Once mTurn equals the number of digits, the roll is over and
 * "getMoney" goes out.
 */
#include "Widget/RollNumGroup.h"

#include "Widget/RollNum.h"
#include "engine/CreateHelper.h"
#include "engine/NotificationCenter.h"

RollNumGroup* RollNumGroup::createWithGameLayer(engine::Node* parent, int count) {
    return engine::createInitialisedWith(new RollNumGroup(),
                                         [&](RollNumGroup& group) { return group.initWithGameLayer(parent, count); });
}

RollNumGroup::RollNumGroup() {
    // Registered on construction, so the destructor's removal has its counterpart even when init
    // fails.
    engine::NotificationCenter::getInstance()->addObserver(this, &RollNumGroup::setNotity, RollNum::kTurnPassed);
}

// The centre does not retain its observers: a later "test" would reach freed memory.
RollNumGroup::~RollNumGroup() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool RollNumGroup::initWithGameLayer(engine::Node* parent, int count) {
    if (!Node::init() || parent == nullptr) return false;
    mGameLayer = parent;
    mTurn = 0;
    mDigits.clear();
    for (int i = 0; i < count; ++i) {
        RollNum* digit = RollNum::create();
        if (digit == nullptr) return false;
        parent->addChild(digit, kDigitZOrder);
        mDigits.push_back(digit);
    }
    parent->addChild(this);
    if (!mDigits.empty()) mDigits[0]->setCanNotify(true);
    return true;
}

void RollNumGroup::setPosition(const engine::Vec2& position) {
    for (size_t i = 0; i < mDigits.size(); ++i) {
        mDigits[i]->setPosition(engine::Vec2(position.x + kSpacing * i, position.y));
    }
}

void RollNumGroup::setCurNum(int number) {
    // From the last digit back, because number % 10 yields the lowest place first: on three
    // digits, 1234 shows 234 and 7 shows 007.
    for (auto digit = mDigits.rbegin(); digit != mDigits.rend(); ++digit) {
        (*digit)->setNumber(number % 10, true);
        number /= 10;
    }
}

bool RollNumGroup::setRun() {
    if (mRunning) return false;
    mRunning = true;
    mStopped = false;
    mTurn = 0;
    for (RollNum* digit : mDigits) {
        digit->setRun(0.0f);
        // Takes back a turn left from the roll before; otherwise a later digit could come to rest
        // out of order.
        digit->setCanNotify(false);
    }
    if (!mDigits.empty()) mDigits[0]->setCanNotify(true);
    return true;
}

void RollNumGroup::setStop(int number) {
    if (mStopped) return;
    mStopped = true;
    for (auto digit = mDigits.rbegin(); digit != mDigits.rend(); ++digit) {
        (*digit)->setNumber(number % 10, false);
        (*digit)->setStop();
        number /= 10;
    }
}

void RollNumGroup::setNotity(engine::Ref*) {
    ++mTurn;
    const int count = static_cast<int>(mDigits.size());
    if (mTurn == count) {
        // Cleared before the post, so that a listener of "getMoney" can start the next roll
        // straight away.
        mRunning = false;
        engine::NotificationCenter::getInstance()->postNotification(kFinished);
    } else if (mTurn < count) {
        mDigits[mTurn]->setCanNotify(true);
    }  // a "test" of another group past the last digit has no digit to reach
}
