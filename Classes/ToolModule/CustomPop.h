#pragma once

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

// The button layout of a confirmation pop-up.
enum class CustomPopType { Ok = 0, OkCancel = 1, OkCancelClose = 2, RechargeCancel = 3 };
// The button that closed it.
enum class CustomRetType { Ok = 0, Cancel = 1, Close = 2, Recharge = 3 };

// The shared message box: a text with one to three buttons over a dark backdrop, on the
// running scene above everything else. It reports the button that closed it through its
// callback, hides at once and leaves the scene on the next frame. It keeps its text and
// layout itself, so it opens, answers and closes whether or not its widgets are there.
class CustomPop : public engine::LayerColor {
public:
    using Callback = std::function<void(engine::Ref* sender, CustomRetType answer)>;

    static void showUtf8(const std::string& text, Callback callback, CustomPopType type);
    // The text ends at its first NUL character.
    static void show(const std::string& text, Callback callback, CustomPopType type);
    static CustomPop* create(const std::string& text, Callback callback, CustomPopType type);

    using LayerColor::init;
    virtual bool init(const std::string& text, Callback callback, CustomPopType type);
    bool initUI(const std::string& text);

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType phase, CustomRetType ret);
    void onAnimationDone(engine::Node* node, CustomRetType ret);
    void update(float dt) override;
    void onEnter() override;

    const std::string& getText() const { return mText; }
    CustomPopType getPopType() const { return mPopType; }

    static constexpr int kZOrder = 999;

protected:
    CustomPop() = default;
    ~CustomPop() override = default;

private:
    Callback mCallback;
    CustomPopType mPopType = CustomPopType::Ok;
    std::string mText;
    // Each button may close the pop-up once; the first release wins.
    bool mClosed = false;
};
