#pragma once

#include "ShopModule/Screens/DrawCost.h"
#include "ShopModule/ShopRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class ShopModel;
class UIToolHeader;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// One cell of the ten-draw area.
struct UI_OneChou {
    engine::ui::Layout* cell = nullptr;
    engine::ui::Text* name = nullptr;
};

struct UI_CHOU {
    engine::ui::Layout* root = nullptr;
    UI_DrawCost once;
    engine::ui::ImageView* imgFree = nullptr;
    UI_DrawCost tenth;
    engine::ui::Layout* pnlTenth = nullptr;
    engine::ui::Layout* pnlOnce = nullptr;
    engine::ui::Layout* pnlItem1 = nullptr;
    engine::ui::Text* labItem1 = nullptr;
    std::vector<UI_OneChou> cells;
};

// The draw screen: reveals the items a draw gave one after another and draws again. The
// draw buttons rest while a draw is on its way or a reveal runs; a refused draw frees them.
class ShopChouLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIShopexc2/UIShopBox.ExportJson";
    static constexpr int kTenCells = 10;

    static ShopChouLayer* create(CHOU_TYPE kind);
    virtual bool init(CHOU_TYPE kind);
    using engine::Layer::init;
    void onEnter() override;
    void updateSelf(void* param) override;

    virtual bool getFirstRun() const { return mFirstRun; }
    virtual void setFirstRun(bool firstRun) { mFirstRun = firstRun; }
    bool isBusy() const { return mBusy; }
    const UI_CHOU& ui() const { return mUi; }

private:
    ShopChouLayer();
    ~ShopChouLayer() override;
    bool initUi();
    void onBack(engine::ui::Widget::TouchEventType type);
    void onBtnClick(engine::ui::Widget::TouchEventType type, CHOU_TYPE size);
    void updatePublicInfo();
    void updateOneChou();
    void updateTenChou();
    void playingOneItemAnimation(UIToolHeader* head, int index, bool freesButtons);
    void show(int notice);

    bool mFirstRun = true;
    UI_CHOU mUi;
    CHOU_TYPE mKind = CHOU_TYPE_ONE;
    bool mReady = false;
    bool mBusy = false;

    ScopedObservation<ShopModel> mObservation;
};
