#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

// Every create() returns an autoreleased action. Final values are set exactly (a MoveTo
// ends on its position, not next to it); the curve in between is linear.

// ---- position ----------------------------------------------------------------------

// Moves that started together on one node add up: each frame a MoveBy carries along
// whatever else moved the node since its last frame.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    MoveBy(float duration, const Vec2& delta);
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveTo* clone() const override;
    Action* reverse() const override;

private:
    MoveTo(float duration, const Vec2& position);
    Vec2 end_;
    Vec2 start_;
};

// Makes `jumps` arcs of the given height while the node travels by delta; each arc's
// height is measured from the straight line between start and end.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

private:
    JumpBy(float duration, const Vec2& delta, float height, int jumps);
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    JumpTo* clone() const override;
    Action* reverse() const override;

private:
    JumpTo(float duration, const Vec2& position, float height, int jumps);
    Vec2 end_;
    float height_;
    int jumps_;
    Vec2 start_;
};

// ---- scale -------------------------------------------------------------------------

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;
    Action* reverse() const override;

private:
    ScaleTo(float duration, float scaleX, float scaleY);
    float endX_;
    float endY_;
    float startX_ = 1.0f;
    float startY_ = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    ScaleBy(float duration, float factorX, float factorY);
    float factorX_;
    float factorY_;
    float startX_ = 1.0f;
    float startY_ = 1.0f;
};

// ---- rotation and skew (degrees) ---------------------------------------------------

// Turns the shorter way round and ends on exactly the angle given.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateTo* clone() const override;
    Action* reverse() const override;

private:
    RotateTo(float duration, float angle);
    float end_;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    RotateBy(float duration, float angle);
    float angle_;
    float start_ = 0.0f;
};

// A rotation in depth. Nothing is drawn in depth, so the node keeps its 2D state; the
// action keeps the angles it turns by, and how far it has got.
class RotateBy3D : public ActionInterval {
public:
    static RotateBy3D* create(float duration, float angleX, float angleY, float angleZ);
    void update(float progress) override;
    RotateBy3D* clone() const override;
    RotateBy3D* reverse() const override;

    float getAngleX() const { return angleX_; }
    float getAngleY() const { return angleY_; }
    float getAngleZ() const { return angleZ_; }
    // The part of the angles applied so far: 1 once the action is done.
    float getProgress() const { return progress_; }

private:
    RotateBy3D(float duration, float angleX, float angleY, float angleZ);
    float angleX_;
    float angleY_;
    float angleZ_;
    float progress_ = 0.0f;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    SkewTo* clone() const override;
    Action* reverse() const override;

private:
    SkewTo(float duration, float skewX, float skewY);
    float endX_;
    float endY_;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
};

class SkewBy : public ActionInterval {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;

private:
    SkewBy(float duration, float deltaX, float deltaY);
    float deltaX_;
    float deltaY_;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
};

// ---- opacity and colour ------------------------------------------------------------

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;
    Action* reverse() const override;

protected:
    FadeTo(float duration, uint8_t opacity);

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

// To full opacity from whatever the node has.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    Action* reverse() const override;

private:
    explicit FadeIn(float duration);
};

// To zero opacity from whatever the node has.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    Action* reverse() const override;

private:
    explicit FadeOut(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;
    Action* reverse() const override;

private:
    TintTo(float duration, const Color3B& color);
    Color3B end_;
    Color3B start_;
};

// ---- visibility and removal (instant) ----------------------------------------------

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;
    Show* clone() const override;
    Action* reverse() const override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;
    Hide* clone() const override;
    Action* reverse() const override;

private:
    Hide() = default;
};

// `blinks` hide-and-show cycles spread over the duration: in the first half of each
// cycle the node shows the opposite of the visibility it had at the start, in the second
// half that visibility again, and it ends as it began (also when stopped early).
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    Blink(float duration, int blinks);
    int blinks_;
    bool startVisible_ = true;
};

// Takes the node out of its parent; with cleanup its actions and timers stop as well.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float progress) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

private:
    explicit RemoveSelf(bool cleanup);
    bool cleanup_;
};

// ---- calls (instant; an empty function is skipped) ---------------------------------

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float progress) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    explicit CallFunc(std::function<void()> function);
    std::function<void()> function_;
};

// Called with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float progress) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

private:
    explicit CallFuncN(std::function<void(Node*)> function);
    std::function<void(Node*)> function_;
};

// Called with the node and the data pointer given at creation (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);
    void update(float progress) override;
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;

private:
    CallFuncND(std::function<void(Node*, void*)> function, void* data);
    std::function<void(Node*, void*)> function_;
    void* data_;
};

// ---- timing and composition --------------------------------------------------------

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float progress) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;

private:
    explicit DelayTime(float duration);
};

// Runs its actions one after the other. An action that ends at the same moment as the
// time reached in a frame ends in that frame, and the actions after it that take no time
// (calls, show, hide) run in that frame too.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Sequence::create(a, b, c, nullptr): the list ends at the first null.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return createUntilNull({first, static_cast<FiniteTimeAction*>(more)...});
    }
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Sequence* clone() const override;
    Action* reverse() const override;

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createUntilNull(std::initializer_list<FiniteTimeAction*> actions);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<int64_t> endTimes_;  // microseconds from the start of the sequence
    size_t current_ = 0;             // the first action not finished yet
    bool started_ = false;           // whether actions_[current_] has been started
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    // Spawn::create(a, b, nullptr): the list ends at the first null.
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return createUntilNull({first, static_cast<FiniteTimeAction*>(more)...});
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Spawn* clone() const override;
    Action* reverse() const override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createUntilNull(std::initializer_list<FiniteTimeAction*> actions);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// Runs its action times times in a row; each round starts it afresh, so the calls in it
// happen every round.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Repeat* clone() const override;
    Action* reverse() const override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* action_;
    unsigned times_;
    unsigned finishedRounds_ = 0;
    bool roundStarted_ = false;
};

// Runs its action again and again until it is removed. Time left over at the end of a
// round goes into the next round; an action that takes no time runs once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    RepeatForever* clone() const override;
    Action* reverse() const override;

private:
    explicit RepeatForever(FiniteTimeAction* action);
    FiniteTimeAction* action_;
    int64_t roundElapsed_ = 0;  // microseconds
};

// ---- progress timer ----------------------------------------------------------------

// From the timer's percentage at the start to the one given. On a node that is not a
// ProgressTimer it only takes its time.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ProgressTo* clone() const override;
    Action* reverse() const override;

private:
    ProgressTo(float duration, float percentage);
    float end_;
    float start_ = 0.0f;
};

// ---- camera ------------------------------------------------------------------------

// Orbits the camera round the node. Nothing is drawn, so it keeps the parameters it was
// made with and how far it has got; the node is left as it is.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void update(float progress) override;
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;

    float getRadius() const { return radius_; }
    float getDeltaRadius() const { return deltaRadius_; }
    float getAngleZ() const { return angleZ_; }
    float getDeltaAngleZ() const { return deltaAngleZ_; }
    float getAngleX() const { return angleX_; }
    float getDeltaAngleX() const { return deltaAngleX_; }
    float getProgress() const { return progress_; }

private:
    OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX);
    float radius_;
    float deltaRadius_;
    float angleZ_;
    float deltaAngleZ_;
    float angleX_;
    float deltaAngleX_;
    float progress_ = 0.0f;
};

}  // namespace engine
