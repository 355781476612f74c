#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

struct tagUI_Sign {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnClose = nullptr;
};

// The sign-in window over the month board; it closes on its close button.
class LayerSign : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UISign/UISign.ExportJson";

    enum Ui_Sign_Widget : int {
        SIGN_WIDGET_CLOSE = 0,
    };

    // Null when the base or its layout cannot be made; the caller adds it to the running scene.
    static LayerSign* create();
    bool init() override;

    const tagUI_Sign& getUi() const { return mUi; }

private:
    LayerSign() = default;
    void onBtnClick(engine::ui::Widget::TouchEventType type, Ui_Sign_Widget widget);

    tagUI_Sign mUi;
};
