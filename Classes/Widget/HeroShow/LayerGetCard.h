#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

class SpineAnimation;
class UICardHead;
namespace engine {
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Presents a hero the player has just obtained: a staged show of a new hero (title,
// decoration, introduction sliding in, the hero jumping in and celebrating), or at once
// the card of a hero already owned and the fragments it was converted into. The tap on
// the continue mask ends it; a new hero that completes fates first opens the relation
// pop-up, which then runs the callback.
class LayerGetCard : public ModalLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayoutFile = "Image/UIgetCard/UIgetcard.ExportJson";
    static constexpr const char* kLayoutGroup = "UIgetCard";
    static constexpr const char* kBackground = "Image/Bg/img_bg2.png";
    static constexpr const char* kShadow = "Image/Fight/img_shadow.png";
    static constexpr int kRelationZOrder = 999;
    static constexpr int kGuideInterface = 10036;
    static constexpr float kJumpSpeed = 2200.0f;
    static constexpr float kJumpTimeScale = 10.0f;

    // Null when the base or the layout cannot be made. The creator adds it to a parent.
    static LayerGetCard* create(int heroId, bool isConverted, int fragmentCount, Callback onClosed);
    bool initUi(int heroId, bool isConverted, int fragmentCount, Callback onClosed);

    void showResultShowCardsItem();
    void showCard();
    void showHeroIntroduction();
    void setShowHeroSkillInfo(const class RowData* skill, engine::ui::ImageView* panel);
    void showHeroHeadRunAction();
    void showHeroAni();
    bool checkFatedHeroId() const;

    void onExit() override;

    UICardHead* getCardHead() const { return mCardHead; }
    SpineAnimation* getFighter() const { return mFighter; }
    engine::ui::Layout* getContinueMask() const { return mMask; }

protected:
    LayerGetCard() = default;

private:
    bool bindLayout();
    void presentNewHero();
    void showDecoration();
    void moveCardAside();
    void finishIntroduction();
    void onJumpedIn();
    void onLanded();
    void onTap(engine::ui::Widget::TouchEventType phase);

    Callback mOnClosed;
    int mHeroId = 0;
    bool mIsConverted = false;
    int mFragmentCount = 0;
    engine::ui::Widget* mRoot = nullptr;
    engine::ui::Layout* mShowPanel = nullptr;
    engine::ui::Layout* mTitlePanel = nullptr;
    engine::ui::Layout* mTitleTextPanel = nullptr;
    engine::ui::Text* mConversion = nullptr;
    engine::ui::Layout* mCardPanel = nullptr;
    engine::ui::Layout* mHeroPanel = nullptr;
    engine::Vec2 mCardHomePos;
    engine::Vec2 mHeroAniHomePos;
    engine::ui::Layout* mMask = nullptr;
    engine::ui::Text* mIntroText = nullptr;
    engine::ui::ImageView* mIntroImage = nullptr;
    engine::ui::ImageView* mSkillPanel = nullptr;
    std::vector<engine::ui::Widget*> mIntroWidgets;
    std::vector<engine::Vec2> mIntroHomePos;
    SpineAnimation* mFighter = nullptr;
    UICardHead* mCardHead = nullptr;
    bool mClosed = false;
};
