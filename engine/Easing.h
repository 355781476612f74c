#pragma once

#include "engine/Action.h"

namespace engine {

// Wraps an action and bends its progress. At progress 0 and 1 the wrapped action gets
// exactly 0 and 1, so final values stay exact; back easings overshoot in between.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return inner_; }

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float progress) const = 0;

private:
    ActionInterval* inner_;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    Action* reverse() const override;

private:
    using ActionEase::ActionEase;
    float ease(float progress) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    Action* reverse() const override;

private:
    using ActionEase::ActionEase;
    float ease(float progress) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    Action* reverse() const override;

private:
    using ActionEase::ActionEase;
    float ease(float progress) const override;
};

// Pulls back before it starts.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    Action* reverse() const override;

private:
    using ActionEase::ActionEase;
    float ease(float progress) const override;
};

// Overshoots the end and settles back on it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    Action* reverse() const override;

private:
    using ActionEase::ActionEase;
    float ease(float progress) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    Action* reverse() const override;

private:
    using ActionEase::ActionEase;
    float ease(float progress) const override;
};

// progress ^ rate: accelerates for a rate above 1.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    Action* reverse() const override;

private:
    EaseIn(ActionInterval* action, float rate);
    float ease(float progress) const override;
    float rate_;
};

// progress ^ (1 / rate): decelerates for a rate above 1.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    Action* reverse() const override;

private:
    EaseOut(ActionInterval* action, float rate);
    float ease(float progress) const override;
    float rate_;
};

// Accelerates through the first half and decelerates through the second.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    Action* reverse() const override;

private:
    EaseInOut(ActionInterval* action, float rate);
    float ease(float progress) const override;
    float rate_;
};

}  // namespace engine
