/*
 * Declares a dialog that is a modal layer and an observer at once: touches come in through the
 * widget callbacks, data through updateSelf. Its widget pointers are bound once, during init, and
 * used by both paths.
 */
#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

class CustomScrollBar;
class HeroResetModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

enum HERORESET_BTN_ID {
    HERORESET_BTN_OK = 0,
    HERORESET_BTN_CANCEL = 1,
    HERORESET_BTN_CONFIRM = 2,
    HERORESET_BTN_CONFIRM_CANCEL = 3,
};

// The reset dialog of one hero, added over the hero screen: the preview's refund, then the
// cost to confirm.
class LayerHeroReset : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIHeroReset/UIHeroReset.ExportJson";
    // The row of the tool system table whose "value" is the reset's cost.
    static constexpr int kCostRow = 10145;
    static constexpr int kColumns = 5;
    // The pitch of the item grid, the same across and down.
    static constexpr float kCell = 148.0f;
    // The notice to the hero store's observers: redraw everything.
    static constexpr int kHeroRedraw = 2;

    static LayerHeroReset* create(int heroId);
    using ModalLayer::init;
    virtual bool init(int heroId);
    void onEnter() override;
    void updateSelf(void* param) override;

    // Rebuilds labels and grid from the model's current preview, so it can run again for each
    // notice.
    void addItemList();
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, HERORESET_BTN_ID id);
    void onScrollViewEvent(engine::Ref* sender, int event);

    int getHeroId() const { return mHeroId; }
    int getCost() const { return mCost; }
    engine::ui::ScrollView* getItemList() const { return mItemList; }
    CustomScrollBar* getScrollBar() const { return mScrollBar; }

protected:
    LayerHeroReset();
    ~LayerHeroReset() override;

private:
    void initUI();

    // Plain pointers to nodes of this layer's tree, null until initUI binds them.
    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ImageView* mMainPanel = nullptr;
    engine::ui::Text* mScoreLabel = nullptr;
    engine::ui::Text* mTrialsLabel = nullptr;
    engine::ui::Text* mCoinLabel = nullptr;
    engine::ui::Button* mOkBtn = nullptr;
    engine::ui::Button* mCancelBtn = nullptr;
    engine::ui::ScrollView* mItemList = nullptr;
    CustomScrollBar* mScrollBar = nullptr;
    engine::ui::ImageView* mConfirmPanel = nullptr;
    engine::ui::Text* mCostLabel = nullptr;
    engine::ui::Button* mConfirmOkBtn = nullptr;
    engine::ui::Button* mConfirmCancelBtn = nullptr;
    int mHeroId = 0;
    // Stays 0 when the cost row is missing.
    int mCost = 0;

    // Declared last, so it is destroyed before the other members.
    ScopedObservation<HeroResetModel> mObservation;
};
