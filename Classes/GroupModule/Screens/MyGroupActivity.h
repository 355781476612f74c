#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <vector>

class MyGroupModel;
class SpineAnimation;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

struct UI_GroupActivity {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnRule = nullptr;
    engine::ui::Button* btnRecord = nullptr;
    engine::ui::Button* btnDragon = nullptr;
    engine::ui::Button* btnReset = nullptr;
    std::vector<engine::ui::Layout*> showItems;  // the three previews
    engine::ui::Layout* pnlHero = nullptr;
    std::vector<engine::ui::Layout*> items;  // the nine cells, grid index order
    engine::ui::Text* labCount = nullptr;
    engine::ui::Text* labGo = nullptr;
    engine::ui::ImageView* imgFree = nullptr;
    engine::ui::ImageView* imgGold = nullptr;
    engine::ui::Text* labGold = nullptr;
    engine::ui::Text* labOver = nullptr;
};

enum ACTIVITY_CALLBACK_TYPE : int {
    ACTIVITY_CALLBACK_RULE = 0,
    ACTIVITY_CALLBACK_HISTORY = 1,
    ACTIVITY_CALLBACK_START = 2,
};

// The guild's prize hunt: nine prizes face up until a hunt starts, then covered cells the
// player opens one by one, the first free and the others for gold. The server decides
// each find; the window animates it. While a request or its animation runs, presses wait.
class MyGroupActivity : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGang/UIGang_Dragon.ExportJson";
    static constexpr const char* kCellFile = "Image/Ani_YunHaiXunLong/Ani_YunHaiXunLong.ExportJson";
    static constexpr const char* kCoverFile = "Image/Ani_YunHaiXunLong_ZheGai/Ani_YunHaiXunLong_ZheGai.ExportJson";
    static constexpr const char* kGlowFile = "Image/AniZhuangbeiEffe/AniZhuangbeiEffe.ExportJson";
    static constexpr const char* kHistoryKey = "MyGroupActivityHistory::create";

    static MyGroupActivity* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Runs only after the back button: removes the window.
    void update(float dt) override;
    void updateSelf(void* param) override;

    const UI_GroupActivity& getUi() const { return mUi; }
    bool isBusy() const { return mBusy; }

protected:
    MyGroupActivity();
    ~MyGroupActivity() override;

private:
    bool initUI();
    void updateNextFram(float dt);
    void updatePublicUI();
    void updateNineItemUI();
    void updateOtherUI();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, ACTIVITY_CALLBACK_TYPE tag);
    void onBtnClickRefresh(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnClickByListId(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    void onPickReply();
    void updateOneItemAction();
    void playItemOutAnimation();
    void showRewardGetted();
    void playStartAnimation();
    void playNineItemInAnimation();
    void showHeroAni();
    void showThreeItem();
    void coverCell(int index);
    void addGlow(engine::Node* icon);

    UI_GroupActivity mUi;
    int mPickedIndex = 0;
    bool mBusy = false;
    bool mStartPending = true;
    SpineAnimation* mHero = nullptr;

    ScopedObservation<MyGroupModel> mObservation;
};
