#pragma once

#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class UIToolHeader;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// One slot of the ten-draw panel.
struct Limit_OneChou {
    engine::ui::Layout* panel = nullptr;
    engine::ui::Text* label = nullptr;
};

struct Limit_CHOU {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pnlBox = nullptr;
    engine::ui::Button* btnOnce = nullptr;
    engine::ui::ImageView* imgGoldOnce = nullptr;
    engine::ui::ImageView* imgFree = nullptr;
    engine::ui::Text* labGoldCostOnce = nullptr;
    engine::ui::Button* btnTenth = nullptr;
    engine::ui::ImageView* imgGoldTen = nullptr;
    engine::ui::Text* labGoldCostTen = nullptr;
    engine::ui::Layout* pnlTenth = nullptr;
    engine::ui::Layout* pnlOnce = nullptr;
    engine::ui::Layout* pnlItem1 = nullptr;
    engine::ui::Text* labItem1 = nullptr;
    std::vector<Limit_OneChou> tenSlots;
};

// The result of a box-opening event's draw: the items open one by one with the box reveal,
// and the next draw's prices; draws again without leaving. Taps rest while a tap is handled
// or a reveal runs, and for good once the event has stopped drawing.
class LimitShopChouLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIxssj/UIxssj_point.ExportJson";
    static constexpr int kHeadInfoKind = 32;
    static constexpr int kTenSlots = 10;
    // A ten-draw takes taps again once this slot's (the eighth's) opening completes.
    static constexpr int kWakingSlot = 7;

    static LimitShopChouLayer* create(ChouKaType kind);
    virtual bool init(ChouKaType kind);
    using engine::Layer::init;
    virtual bool getFirstRun() const { return mFirstRun; }
    virtual void setFirstRun(bool firstRun) { mFirstRun = firstRun; }
    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    const Limit_CHOU& getUi() const { return mUi; }
    bool isBusy() const { return mBusy; }

protected:
    LimitShopChouLayer();
    ~LimitShopChouLayer() override;

private:
    bool initUi();
    void onBtnClick(engine::ui::Widget::TouchEventType type, ChouKaType kind);
    void onBack(engine::ui::Widget::TouchEventType type);
    void updatePublicInfo();
    void updateOneChou();
    void updateTenChou();
    void playingOneItemAnimation(UIToolHeader* icon, int index, bool wakes);

    bool mFirstRun = true;
    Limit_CHOU mUi;
    ChouKaType mKind = CHOU_KA_ONE;
    bool mResultShown = false;
    bool mBusy = false;

    ScopedObservation<LimitTimeHeroModel> mObservation;
};
