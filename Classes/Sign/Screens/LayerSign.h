#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <optional>

class CustomScrollBar;
class LayerSignModel;
class MainModel;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
}  // namespace engine::ui

struct tagUI_Sign {
    engine::ui::Widget* root = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnHelp = nullptr;
    engine::ui::ImageView* imgMonth = nullptr;
    engine::ui::TextAtlas* signCount = nullptr;
    engine::ui::ScrollView* scrollSign = nullptr;
    engine::ui::Layout* pnlHero = nullptr;
    engine::ui::ImageView* imgRecruit = nullptr;
    engine::ui::ImageView* imgGet = nullptr;
    engine::ui::ImageView* imgHave = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Text* labTips = nullptr;
    engine::ui::Text* labTipsGet = nullptr;
    engine::ui::Text* labCount = nullptr;
};

// The sign-in window: the month board of days to claim, sign late or claim a VIP bonus on,
// and the featured hero beside it.
class LayerSign : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UISign/UISign.ExportJson";
    static constexpr const char* kGlowFile = "Image/AniZhuangbeiEffe/AniZhuangbeiEffe.ExportJson";
    static constexpr int kColumns = 5;
    static constexpr float kPitch = 125.0f;

    enum Ui_Sign_Widget : int {
        SIGN_WIDGET_CLOSE = 0,
        SIGN_WIDGET_HELP = 1,
    };

    // Null when the base or its layout cannot be made; the caller adds it to the running scene.
    static LayerSign* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void onDayTouch(engine::ui::Widget::TouchEventType type, int position);
    const tagUI_Sign& getUi() const { return mUi; }
    CustomScrollBar* getScrollBar() const { return mScrollBar; }

private:
    LayerSign() = default;
    ~LayerSign() override;

    void initWidgets();
    void initScrollView();
    void setSignPanelList();
    void setGetHeroInfo();
    void changSignPanelListItem(int position);
    void showPopReward();
    void onBtnClick(engine::ui::Widget::TouchEventType type, Ui_Sign_Widget widget);
    void onScrollViewEvent(engine::ui::ScrollView::EventType type);

    tagUI_Sign mUi;
    int mStep = 0;
    int mMoon = 0;
    CustomScrollBar* mScrollBar = nullptr;
    // The confirmed price of a late sign whose claim is under way; -1 for none.
    int mResignPrice = -1;

    std::optional<ScopedObservation<LayerSignModel, MainModel>> mObservation;
};
