#pragma once

#include "StarsSuModule/StarAttributes.h"
#include "StarsSuModule/StarsSuController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>

class HeroModel;
class StarsSuModel;

namespace engine {
class FiniteTimeAction;
class ProgressTimer;
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine
class CustomScrollBar;
class RowData;

// The value bound to each of the screen's three buttons.
enum ASTROLOGY_TYPE_BUTTON { BUTTON_ASTROLOGY = 0, BUTTON_ONE_KEY = 1, BUTTON_BREAK_OUT = 2 };

// The widgets of the star-lighting layout.
struct STARSSY_UI {
    engine::ui::Layout* root = nullptr;
    engine::ui::Button* btnAstrology = nullptr;
    engine::ui::Button* btnOneKey = nullptr;
    engine::ui::Button* btnBreakOut = nullptr;
    engine::ui::Text* labRank = nullptr;
    engine::ui::ListView* listAttributes = nullptr;
    std::array<engine::ui::ImageView*, 6> rankMarks{};
    engine::ui::Text* labCoinCount = nullptr;
    engine::ui::ImageView* imgCoin = nullptr;
    engine::ui::Text* labStarCount = nullptr;
    engine::ui::ImageView* imgStar = nullptr;
    engine::ui::Text* labFreeCount = nullptr;
    engine::ui::Text* labTips = nullptr;
    std::array<engine::ui::Layout*, 3> starPanels{};
    std::array<std::array<engine::ui::ImageView*, 7>, 3> starImages{};
    engine::ui::ImageView* tips = nullptr;
    engine::ui::ImageView* astrologyBall = nullptr;
    engine::ui::ImageView* breakOutBall = nullptr;
    engine::ui::LoadingBar* progressFrame = nullptr;
    engine::ui::Text* labPercent = nullptr;
    engine::ui::Text* astrologyDesc = nullptr;
    engine::ui::Text* astrologyDescCount = nullptr;
    engine::ui::Text* breakOutDesc1 = nullptr;
    engine::ui::Text* breakOutDesc1Count = nullptr;
    engine::ui::Text* breakOutDesc2 = nullptr;
    engine::ui::Text* breakOutDesc2Count = nullptr;
    engine::ui::Text* baoji = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    engine::ProgressTimer* progress = nullptr;
    // The static labels of the two modes.
    engine::ui::Text* lab1 = nullptr;
    engine::ui::Text* lab2 = nullptr;
    engine::ui::Text* lab1Astrology = nullptr;
    engine::ui::Text* lab2Astrology = nullptr;
};

// The star-lighting screen: the current ring, the progress of the current star, the rank
// marks, the attribute totals and the astrology, one-key and break-out buttons, with the
// effects that show what an operation gained. It observes the star store and the heroes.
class StarsSuLayer : public engine::Layer, public Observer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    static constexpr const char* kLayoutFile = "Image/UINewstar/UINewstar.ExportJson";
    static constexpr const char* kAttributeRowFile = "Image/UINewstar/UINewstar_3.ExportJson";
    static constexpr const char* kAttributeChangeFile = "Image/UINewstar/UINewstarAtrrChange.ExportJson";

    static StarsSuLayer* create(bool pushed);
    ~StarsSuLayer() override;
    using Layer::init;
    virtual bool init(bool pushed);

    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void sendButtonMsg(engine::Ref* sender, TouchType type, ASTROLOGY_TYPE_BUTTON button);
    void lookStarInfo(engine::Ref* sender, TouchType type, int position);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void upDateGetStarInfo(bool initial, bool afterOperation);
    void updateNextFram(float dt);

    std::string getStarAttributeName(int index) const;
    const STARSSY_UI& ui() const { return mUi; }
    int getLastOperation() const { return mLastOperation; }
    bool isPushed() const { return mPushed; }

    // The effects of an operation and the drawing of the map, list and balls.
    void setStarType(bool initial);
    void addAttributeItem();
    std::string getAttributeData(int index);
    void setAstrologyPalyerDesc();
    void setBreakOutPalyerDesc();
    void animationAstrology();
    void animationBreakOut();
    void animationChongpoOut();
    void animationChontOut();
    void setAtrChangeAnimat();

private:
    StarsSuLayer();
    void initUi();
    void initLabels();
    void initStarPanels();
    void initProgressBar();

    void drawBreakOutMode(const RowData& star, bool afterOperation);
    void drawAstrologyMode(const RowData& star);
    void runProgress(const RowData& star, bool initial, bool afterOperation);
    void send(ASTROLOGY_TYPE type);
    void astrology();
    void oneKey();
    void breakOut();
    void openCoinBuy();

    // The current star's row and the one before it; null (logged) when the table has none.
    const RowData* currentStar();
    const RowData* starRow(int id);
    void showGainLabel(int index, float gain, float y, engine::FiniteTimeAction* afterSteps);

    std::unique_ptr<StarsSuController> mController;
    STARSSY_UI mUi;
    int mLastOperation = 0;
    int mCoinCost = 0;
    bool mPushed = false;
    std::array<std::string, kStarAttributeCount> mAttributeNames;

    ScopedObservation<StarsSuModel, HeroModel> mObservation;
};
