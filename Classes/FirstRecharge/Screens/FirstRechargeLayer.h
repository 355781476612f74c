#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

class FirstRechargeModel;

namespace engine {
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace engine

struct tagUI_FirstRecharge {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnPay = nullptr;
    engine::ui::Button* btnGet = nullptr;
    engine::ui::Button* btnClose = nullptr;
};

enum FIRST_RECHARGE_BTN_TAG : int {
    FIRST_RECHARGE_BTN_PAY = 0,
    FIRST_RECHARGE_BTN_GET = 1,
    FIRST_RECHARGE_BTN_CLOSE = 2,
};

// The first-recharge window: the current stage's rewards, and the pay or the claim button.
class FirstRechargeLayer : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIRecharge/UIRecharge.ExportJson";

    // Null when the base or its layout cannot be made.
    static FirstRechargeLayer* create();
    bool init() override;
    void onEnter() override;
    void updateSelf(void* param) override;

    const tagUI_FirstRecharge& getUi() const { return mUi; }
    int getHeroItemId() const { return mHeroItemId; }

protected:
    FirstRechargeLayer();
    ~FirstRechargeLayer() override;

private:
    bool initUI();
    void setButtons();
    void showReward();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, FIRST_RECHARGE_BTN_TAG tag);

    tagUI_FirstRecharge mUi;
    int mHeroItemId = 0;

    ScopedObservation<FirstRechargeModel> mObservation;
};
