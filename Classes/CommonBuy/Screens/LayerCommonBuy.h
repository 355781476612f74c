#pragma once

#include "CommonBuy/CommonBuyController.h"
#include "CommonBuy/CommonBuyTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Widget/WidgetBinder.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

class CommonBuyModel;
class DoubleBonusModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The widgets of the three panels: main (UiBuyCoin), coin multi-buy (UiBuyCoins) and the
// VIP offer (UiVipUp).
struct tagUI_Common_Buy {
    engine::ui::Layout* mainPanel = nullptr;
    engine::ui::ImageView* imgDi = nullptr;
    engine::ui::ImageView* imgTitle = nullptr;
    engine::ui::ImageView* imgVip = nullptr;
    engine::ui::Text* labTips1 = nullptr;
    engine::ui::Text* labTips2 = nullptr;
    engine::ui::Text* labTips2_0 = nullptr;
    engine::ui::Text* labCount1 = nullptr;
    engine::ui::Text* labCount2 = nullptr;
    engine::ui::ImageView* imgCoin = nullptr;
    engine::ui::Text* labCount3 = nullptr;
    engine::ui::Button* btnOk = nullptr;
    engine::ui::Button* btnCancel = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::Button* btnMultiBuy = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Layout* multiPanel = nullptr;
    engine::ui::ImageView* multiImgDi = nullptr;
    engine::ui::Text* labMultiCount = nullptr;
    engine::ui::Text* multiLabTips1 = nullptr;
    engine::ui::Text* labMultiGold = nullptr;
    engine::ui::Text* multiLabTips2 = nullptr;
    engine::ui::Text* labMultiCoin = nullptr;
    engine::ui::Button* btnMultiOk = nullptr;
    engine::ui::Button* btnMultiCancel = nullptr;
    engine::ui::Button* btnMultiClose = nullptr;
    engine::ui::Layout* vipPanel = nullptr;
    engine::ui::ImageView* vipImgDi = nullptr;
    engine::ui::ImageView* vipImgVip = nullptr;
    engine::ui::Text* vipLabTips1 = nullptr;
    engine::ui::Text* vipLabTips2 = nullptr;
    engine::ui::Text* vipLabCount = nullptr;
    engine::ui::Button* btnVipOk = nullptr;
    engine::ui::Button* btnVipCancel = nullptr;
    engine::ui::Button* btnVipClose = nullptr;
};

// The pop-up that buys power, energy, move power or coin with gold: today's count, the
// price and the amount; a multi-buy for coin; the VIP level that would raise the limit
// when nothing is left; a badge during a double-bonus period. The caller adds it to the
// running scene; it closes itself one frame after it is told to.
class LayerCommonBuy : public engine::Layer, public Observer {
public:
    enum UI_COMMONBUY_WIDGET {
        BTN_CLOSE,
        BTN_OK,
        BTN_CANCEL,
        BTN_BUY,
        BTN_MULTI_BUY,
        BTN_MULTI_OK,
        BTN_MULTI_CANCEL,
        BTN_MULTI_CLOSE,
        BTN_VIP_OK,
        BTN_VIP_CANCEL,
        BTN_VIP_CLOSE,
    };

    static constexpr const char* kMainLayout = "Image/UiNewbuy/UiBuyCoin.ExportJson";
    static constexpr const char* kMultiLayout = "Image/UiNewbuy/UiBuyCoins.ExportJson";
    static constexpr const char* kVipLayout = "Image/UiNewbuy/UiVipUp.ExportJson";
    static constexpr const char* kBadgeName = "double_bonus";

    static LayerCommonBuy* create(COMMON_BUY_TYPE kind);
    using engine::Layer::init;
    virtual bool init(COMMON_BUY_TYPE kind);
    ~LayerCommonBuy() override;

    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    static std::string getVipIcon(int level);
    int geteMultiBuySpendGold(const tagCommonBuyData& data) const;

    const tagUI_Common_Buy& getUi() const { return mUi; }
    const tagCommonBuyData& getBuyData() const { return mBuyData; }

protected:
    LayerCommonBuy();

private:
    void initUI();
    void loadMainPanel();
    void loadMultiPanel();
    void loadVipPanel();
    bool checkBuyCondition();
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);
    // Every phase of a button's touch to onBtnClicked with its identifier.
    WidgetTouch buttonTouch(int widget);
    void buyAfterGoldCheck(int gold, bool multi);
    void showDoubleBonusTips(bool show);
    void refreshDoubleBonusTips();
    void updateUI(const tagCommonBuyData& data);
    void close();

    tagUI_Common_Buy mUi;
    COMMON_BUY_TYPE mBuyType = COMMON_BUY_COIN;
    tagCommonBuyData mBuyData;
    CommonBuyController* mController = nullptr;
    bool mIsFirstEnter = true;
    int mSingleTimes = 1;
    int mMultiTimes = 0;
    int mSingleGold = 0;
    int mMultiGold = 0;

    ScopedObservation<CommonBuyModel, DoubleBonusModel> mObservation;
};
