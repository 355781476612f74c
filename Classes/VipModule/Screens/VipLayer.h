#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "VipModule/Screens/RechargeCell.h"
#include "VipModule/VipModel.h"
#include "VipModule/VipTypes.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <vector>

class CustomScrollBar;
class SimpleRichText;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
}  // namespace engine::ui

// The widgets of the VIP layout.
struct tagUI_Vip {
    static constexpr int kGiftSlots = 6;

    engine::ui::Layout* root = nullptr;
    engine::ui::Button* btnSwitch = nullptr;
    engine::ui::Text* labVipExpNum = nullptr;
    engine::ui::Text* labVipNextLv = nullptr;
    engine::ui::ImageView* imgVipLv = nullptr;
    engine::ui::ImageView* imgVipNextLv = nullptr;
    engine::ui::LoadingBar* barVipExp = nullptr;
    engine::ui::Layout* pnlPrivilege = nullptr;
    engine::ui::ImageView* imgPrivilegeLv = nullptr;
    engine::ui::ImageView* imgPrivilegeBack = nullptr;
    engine::ui::ScrollView* scrollVipInfo = nullptr;
    engine::ui::ScrollView* scrollVipLv = nullptr;
    engine::ui::ImageView* imgGiftShow = nullptr;
    engine::ui::ImageView* imgBought = nullptr;
    engine::ui::Button* btnBuyGift = nullptr;
    engine::ui::Text* labOldPrice = nullptr;
    engine::ui::Text* labPrice = nullptr;
    engine::ui::Text* labRechargeMore = nullptr;
    engine::ui::Text* labLevelUp = nullptr;
    engine::ui::Widget* giftSlots[kGiftSlots] = {};
    SimpleRichText* privilegeText = nullptr;
    engine::ui::ScrollView* scrollOption = nullptr;
    engine::ui::Layout* pnlPay = nullptr;
    std::vector<engine::ui::Widget*> rechargeCells;
    std::vector<RechargeCell::Parts> rechargeParts;
};

// The recharge and VIP screen: the recharge page (the products of this channel, paid
// through the channel SDK) and the privilege page (title, level buttons, privileges and
// gift boxes), one button flipping between them.
class VipLayer : public engine::Layer, public Observer {
public:
    enum UI_Vip_Widget { VIP_WIDGET_SWITCH = 0, VIP_WIDGET_BUY_GIFT = 1, VIP_WIDGET_LEVEL = 2, VIP_WIDGET_PAY = 3 };

    static constexpr const char* kLayoutFile = "Image/UIVip/UIVip.ExportJson";
    static constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
    static constexpr int kHeadInfoType = 21;
    static constexpr int kLevelCount = 16;
    static constexpr int kLevelButtonTag = 176;
    static constexpr int kPayButtonTag = 23001;
    static constexpr int kColumns = 4;
    static constexpr int kRowsWithoutScrolling = 2;
    static constexpr const char* kSendListKey = "VipLayer::sendMsg";

    // Null when the layer or its layout cannot be made.
    static VipLayer* create(Panel_Type panel, int vipLevel);
    using engine::Layer::init;
    virtual bool init(Panel_Type panel, int vipLevel);
    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widgetId);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    const tagUI_Vip& getUi() const { return m_ui; }
    const std::vector<engine::ui::Button*>& getVipLvButtons() const { return m_vipLvButtons; }
    CustomScrollBar* getPayScrollBar() const { return m_payScrollBar; }
    CustomScrollBar* getInfoScrollBar() const { return m_infoScrollBar; }
    int getSelectVipLv() const { return m_selectVipLv; }
    bool hasPendingOrder() const { return m_pendingOrder.has_value(); }

    // The level whose gift box was last bought on the screen.
    static int m_curBuyVipLv;

protected:
    VipLayer();
    ~VipLayer() override;

private:
    // The product whose order is asked for, with the price its cell shows, from the tap
    // until the order is handed to the SDK or refused.
    struct PendingOrder {
        int productId;
        int price;
    };

    void initUI();
    void bindLayout();
    void initBuyGoldView();
    void updatePayBtnUIState();
    void reflushMonthCardTime();
    void switchPayAndPrivilege(bool privilegeShown);
    void showRechargePage();
    void showPrivilegePage();
    void onSwitchPage();
    void onPayButton(int index);
    void onOrder(const OrderInfo* order);
    void payMoney(const PendingOrder& product, const OrderInfo& order);

    // The privilege page.
    void initScrollVipLvBtn();
    void updateVipLvBtnStates(int tag);
    void initTitleView();
    void updateCurVipTitle();
    void initScrollPrivilegeDesView();
    void initBuyGiftView();
    void showVipReward();
    void onBuyGift();

    Panel_Type m_panelType = Panel_Type_Vip;
    int m_showVipLv = 0;
    tagUI_Vip m_ui;
    std::vector<engine::ui::Button*> m_vipLvButtons;
    int m_vipLv = 0;
    int m_vipExp = 0;
    int m_nextVipExp = 0;
    int m_gold = 0;
    int m_selectVipLv = 0;
    CustomScrollBar* m_infoScrollBar = nullptr;
    CustomScrollBar* m_payScrollBar = nullptr;
    bool m_isBuyingGift = false;
    std::optional<PendingOrder> m_pendingOrder;

    ScopedObservation<VipModel> mObservation;
};
