#pragma once

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
namespace ui {
class Button;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The button layout of a confirmation pop-up.
enum class CustomPopType { Ok = 0, OkCancel = 1, OkCancelClose = 2, RechargeCancel = 3 };
// The button that closed it.
enum class CustomRetType { Ok = 0, Cancel = 1, Close = 2, Recharge = 3 };

// The shared message box: a text with one to three buttons over a dark backdrop, on the
// running scene above everything else. It reports the button that closed it through its
// callback, hides at once and leaves the scene on the next frame. Without its layout
// file, or with widgets missing from it, it still opens, answers and closes.
class CustomPop : public engine::LayerColor {
public:
    using Callback = std::function<void(engine::Ref* sender, CustomRetType answer)>;

    static constexpr const char* kLayoutFile = "Image/UICustomPop/UICustomPop.ExportJson";
    static constexpr const char* kRechargeImage = "Image/UINewtower/Icon/btn_recharge_1.png";
    static constexpr int kZOrder = 999;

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
    void onExit() override;

    const std::string& getText() const { return mText; }
    CustomPopType getPopType() const { return mPopType; }
    engine::ui::Button* getButton(CustomRetType ret) const;

protected:
    CustomPop() = default;
    ~CustomPop() override = default;

private:
    engine::ui::Widget::TouchCallback closesWith(CustomRetType ret);
    void arrangeButtons();

    Callback mCallback;
    CustomPopType mPopType = CustomPopType::Ok;
    engine::ui::Widget* mRoot = nullptr;
    engine::ui::Layout* mPanel = nullptr;
    engine::ui::Text* mLabText = nullptr;
    engine::ui::Button* mBtnOk = nullptr;
    engine::ui::Button* mBtnCancel = nullptr;
    engine::ui::Button* mBtnClose = nullptr;
    engine::ui::Button* mBtnRecharge = nullptr;
    std::string mText;
    // The first release closes it; whatever comes after is too late.
    bool mClosed = false;
};
