#pragma once

#include "GiftMall/GiftMallModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <vector>

namespace engine::ui {
class CheckBox;
class ImageView;
class Layout;
class ListView;
class ScrollView;
class Text;
}  // namespace engine::ui

struct UI_GIFTMALL_ENTER {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* imgDi = nullptr;
    engine::ui::ListView* opListView = nullptr;
    engine::ui::ImageView* imgUp = nullptr;
    engine::ui::ImageView* imgDown = nullptr;
    engine::ui::Layout* pnlPurchase = nullptr;
    engine::ui::ImageView* imgTitle = nullptr;
    engine::ui::Text* labGiftTitle = nullptr;
    engine::ui::Text* labTime = nullptr;
    engine::ui::Text* labReset = nullptr;
    engine::ui::Text* labTips = nullptr;
    engine::ui::ScrollView* scrollItem = nullptr;
    engine::ui::ImageView* imgItem1 = nullptr;
};

// The gift mall: a tab per package list on the left, the selected list's package cards on
// the right. It works on its own copy of the lists, which it sorts, counts down and updates
// after a purchase.
class GiftMallLayer : public engine::Layer, public Observer, public TimeLocalListener {
public:
    static constexpr const char* kLayoutFile = "Image/UIGiftMall/UIGiftMall.ExportJson";
    static constexpr const char* kTabLayoutFile = "Image/UIGiftMall/UIProActivity_Item.ExportJson";
    static constexpr int kHeadInfoKind = 40;
    static constexpr float kCardGap = 16.0f;

    // Null when the layer cannot be made.
    static GiftMallLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;
    void timeTick(int seconds) override;

    const UI_GIFTMALL_ENTER& getUi() const { return mUi; }
    const std::vector<GIFTMALL_SORT_ITEM>& getLists() const { return mLists; }
    int getSelectedListId() const { return mSelectedListId; }
    // The card of a package on the panel, or null.
    engine::ui::Widget* findCard(int packageId) const;
    void onTabSelected(engine::ui::CheckBox* box, int listId);
    void onBuy(const GIFTMALL_INFO_ITEM& package);
    void onPrizeTouch(const GIFTMALL_INFO_ITEM& package);

protected:
    GiftMallLayer() = default;
    ~GiftMallLayer() override;

private:
    void initUi();
    void setAllPnlOut();
    void setAllPnlIn();
    void updateNextFram(float dt);
    void setOperatListView(bool slideIn);
    void updateLimitBuyInfo();
    void fillCard(engine::ui::Widget* card, const GIFTMALL_INFO_ITEM& package);
    void showPopReward();
    const GIFTMALL_SORT_ITEM* searchGiftMallItemById(int listId) const;
    void onBack(engine::ui::Widget::TouchEventType type);

    UI_GIFTMALL_ENTER mUi;
    bool mFirstBuild = true;
    int mSelectionState = 0;
    int mSelectedListId = -1;
    std::vector<GIFTMALL_SORT_ITEM> mLists;
    engine::Vec2 mSavedTabPosition;
    engine::Vec2 mDiPosition;
    engine::Vec2 mPurchasePosition;

    std::optional<ScopedObservation<GiftMallModel>> mObservation;
};

// Shows the next hero the last purchase gained, once each; the show's close calls it again.
void showGiftMallGetCard();
