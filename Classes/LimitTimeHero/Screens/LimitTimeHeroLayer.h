#pragma once

#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <optional>
#include <string>

class CustomScrollBar;
class HeroParam;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
}  // namespace engine::ui

struct tag_UILimitTimeHero {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* imgHeroNick = nullptr;
    engine::ui::Text* labHeroName = nullptr;
    engine::ui::Text* labReward = nullptr;
    engine::ui::Text* labOneCost = nullptr;
    engine::ui::Text* labTenCost = nullptr;
    engine::ui::ImageView* imgAptitude = nullptr;
    engine::ui::Layout* pnlHero = nullptr;
    engine::ui::Button* btnHelp = nullptr;
    engine::ui::Button* btnOne = nullptr;
    engine::ui::Button* btnTen = nullptr;
    engine::ui::ScrollView* scrollScore = nullptr;
    engine::ui::ScrollView* scrollReward = nullptr;
    engine::ui::Layout* scoreItem = nullptr;
    engine::ui::Layout* rewardItem = nullptr;
    engine::ui::LoadingBar* barScore = nullptr;
    std::array<engine::ui::Button*, 7> boxButtons{};
    engine::ui::Text* labMyScore = nullptr;
    engine::ui::Text* labMyRank = nullptr;
    engine::ui::Text* labGold = nullptr;
    engine::ui::Text* labDays = nullptr;
    engine::ui::Text* labTime = nullptr;
    CustomScrollBar* scoreScrollBar = nullptr;
    CustomScrollBar* rewardScrollBar = nullptr;
    HeroParam* featuredHero = nullptr;
};

// The text of a countdown: the day part and the clock part.
struct FormatTime {
    std::string days;
    std::string clock;
};

// The tags bound with the buttons.
enum UI_Btn : int {
    UI_BTN_HELP = 0,
    UI_BTN_ONE = 1,
    UI_BTN_TEN = 2,
    UI_BTN_BOX = 3,
};

// The limited-time hero event: its featured hero, the prices of one and ten draws, the
// gold, the time left, the score boxes, the score ranking and the rank rewards. A draw's
// result opens the event kind's result layer over it; the end of the event, or the back
// button, leads back to the main city.
class LimitTimeHeroLayer : public engine::Layer, public Observer, public TimeLocalListener {
public:
    static constexpr const char* kLayoutFile = "Image/UIxssj/UIxssj_main.ExportJson";
    static constexpr int kHeadInfoKind = 32;
    static constexpr int kBoxButtons = 7;
    static constexpr int kRulesZOrder = 100;
    static constexpr const char* kSendKey = "LimitTimeHeroLayer::sendMsg";
    static constexpr const char* kPopKey = "LimitTimeHeroLayer::showPop";
    static constexpr const char* kAddLayerKey = "LimitTimeHeroLayer::addLayer";
    static constexpr const char* kBoxPreviewName = "showBoxLayer";
    static constexpr const char* kHeroSpineName = "HeroSpine";

    static LimitTimeHeroLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual void timeTick(int elapsedSeconds) override;
    virtual void updateSelf(void* param) override;

    static void formatDetailsTime(int seconds, FormatTime* out);
    // A touched box button: claims its box, or opens, replaces or closes its preview.
    void onBoxClicked(engine::ui::Button* button);
    const tag_UILimitTimeHero& getUi() const { return mUi; }
    int getPendingBoxId() const { return mPendingBoxId; }

protected:
    LimitTimeHeroLayer() = default;
    ~LimitTimeHeroLayer() override;

private:
    void initUI();
    void initLists();
    void updateUI();
    void showHeroAni();
    void openUITimer();
    void showDownTime();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onDraw(ChouKaType kind);
    void onTakeCardBoxEvent();
    void addBuyLayerByType(ChouKaType kind);
    void backToMainCity();

    // The score boxes and rankings.
    void updateRewardBoxState();
    static void showCanGetAni(engine::ui::Button* button);
    static void removeCanGetAni(engine::ui::Button* button);
    void showBoxRewardGetted();
    void updateScoreRankState();
    void upateRankRewardView();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    tag_UILimitTimeHero mUi;
    LimitTimeHeroController mController;
    int mPendingBoxId = -1;

    std::optional<ScopedObservation<LimitTimeHeroModel>> mObservation;
};
