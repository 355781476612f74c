#pragma once

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

// The buttons of the mystery shop's entrance pop-up.
enum MYSTERY_INTER_TYPE {
    MYSTERY_INTER_TYPE_RUN = 1,
    MYSTERY_INTER_TYPE_WAIT = 2,
};

// The pop-up that announces an open mystery shop: an animation reveals it, then "go now"
// and "later". Making it consumes the announcement.
class MysteryInterLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/UI_SecretStore/Ui_shenmishangdian_enter.ExportJson";
    static constexpr const char* kAnimationFile = "Image/Anishenmishangdian/Anishenmishangdian.ExportJson";
    static constexpr const char* kRunKey = "MysteryInterLayer::onBtnClick";
    static constexpr int kShopKind = 10;
    static constexpr int kClosedTip = 20264;

    static MysteryInterLayer* create();
    bool init() override;
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, MYSTERY_INTER_TYPE button);
    void updateNextFram(float dt);

    engine::ui::Button* getRunButton() const { return m_pBtnRun; }
    engine::ui::Button* getWaitButton() const { return m_pBtnWait; }

protected:
    MysteryInterLayer() = default;

private:
    void initUi();

    engine::ui::Layout* m_pRoot = nullptr;
    engine::ui::ImageView* m_pImgBackGround = nullptr;
    engine::ui::Button* m_pBtnRun = nullptr;
    engine::ui::Button* m_pBtnWait = nullptr;
};
