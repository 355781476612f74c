#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>

class GoldActivityModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace engine::ui
class RollNumGroup;

struct tagUI_GoldActivity {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pnlGoldActivity = nullptr;
    engine::ui::ImageView* imgShow = nullptr;
    engine::ui::ImageView* imgDi = nullptr;
    engine::ui::ImageView* imgBest = nullptr;
    engine::ui::ImageView* imgResidue = nullptr;
    engine::ui::ImageView* imgCost = nullptr;
    engine::ui::Text* labBest = nullptr;
    engine::ui::Text* labResidue = nullptr;
    engine::ui::Text* labCost = nullptr;
    engine::ui::Text* labTimeA = nullptr;
    engine::ui::Text* labTimeB = nullptr;
    engine::ui::Button* btnPlay = nullptr;
    engine::ui::Text* labVtips = nullptr;
    engine::ui::Text* labFinished = nullptr;
    engine::ui::Layout* pnlNum = nullptr;
    engine::ui::ImageView* imgTipsdi = nullptr;
    engine::ui::Text* labTips = nullptr;
    engine::ui::ListView* listNews = nullptr;
};

struct GoldActivityFormatTime {
    std::string days;
    std::string clock;
};

// The gold activity screen: price, best win and gold of the next draw, the countdown, the
// rules, the latest results and a five-digit counter that rolls while a draw is settled.
class GoldActivityLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGoldActivity/UIGoldActivity.ExportJson";
    static constexpr const char* kShowImage = "Image/Icon/integrityCard/41045.png";
    static constexpr int kHeadInfoKind = 34;
    static constexpr int kDigits = 5;
    static constexpr float kLandingSeconds = 3.0f;

    static GoldActivityLayer* create();
    bool init() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The counter's last digit has stopped.
    void getMoney(engine::Ref* object);

    static void formatDetailsTime(int seconds, GoldActivityFormatTime& out);

    const tagUI_GoldActivity& getUi() const { return mUi; }
    RollNumGroup* getRollNum() const { return mRollNum; }

protected:
    GoldActivityLayer();
    ~GoldActivityLayer() override;

private:
    void initUI();
    void showDownTime();
    void setPanelInfo();
    void setOtherGetGold();
    void setSpendGoldInfo();
    void setGetGold();
    void showPopReward();
    void stopRefusedDraw();
    void showResidue(int gold);

    tagUI_GoldActivity mUi;
    RollNumGroup* mRollNum = nullptr;
    // A win is on its way to the counter: only then does its stop settle a draw.
    bool mWinPending = false;

    ScopedObservation<GoldActivityModel> mObservation;
};
