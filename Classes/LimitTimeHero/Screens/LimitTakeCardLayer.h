#pragma once

#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Widget/HeroShow/CardReveal.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

struct tag_UILimitTakeCard {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pnlCard = nullptr;
    engine::ui::Button* btnOne = nullptr;
    engine::ui::Button* btnTen = nullptr;
    engine::ui::ImageView* imgNowFree = nullptr;
    engine::ui::ImageView* imgGoldOne = nullptr;
    engine::ui::Text* labCostOne = nullptr;
    engine::ui::ImageView* imgGoldTen = nullptr;
    engine::ui::Text* labCostTen = nullptr;
    engine::ui::ImageView* imgTips = nullptr;
    engine::ui::ImageView* imgCard = nullptr;
    std::array<engine::ui::ImageView*, 10> slots{};
};

// The result of a hero-draw event's draw, revealed card by card as on the card-drawing
// screen, with the next draw's prices; draws again without leaving. Closing tells the
// event that no result layer is open and asks for its main info again.
class LimitTakeCardLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIxssj/UIxssj_point.ExportJson";
    static constexpr int kHeadInfoKind = 32;

    static LimitTakeCardLayer* create(ChouKaType kind);
    virtual bool init(ChouKaType kind);
    using engine::Layer::init;
    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    const tag_UILimitTakeCard& getUi() const { return mUi; }
    const CardReveal& getReveal() const { return mReveal; }
    bool isReady() const { return mIsReady; }
    ChouKaType getKind() const { return mChouKaType; }

protected:
    LimitTakeCardLayer();
    ~LimitTakeCardLayer() override;

private:
    bool initUI();
    void updatePublicInfo();
    void updateUI();
    void onBtnClick(engine::ui::Widget::TouchEventType type, ChouKaType kind);
    void onBack(engine::ui::Widget::TouchEventType type);

    bool mFirstEnter = true;
    bool mIsReady = false;
    ChouKaType mChouKaType = CHOU_KA_ONE;
    tag_UILimitTakeCard mUi;
    CardReveal mReveal;

    ScopedObservation<LimitTimeHeroModel> mObservation;
};
