/*
 * Shows a running offer as a small touchable icon that counts down and takes itself off the board
 * at zero. updateInfo fills the hero panel and starts a one-second tick, which rewrites the label
 * from the shared MazeCountdown. A touch is only passed on to the observer; LayerMaze then opens
 * the dialog with this icon's remaining seconds and the centre of its panel.
 */
#include "TowerModule/Screens/LayerMazeLimitBuyItem.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/IMazeLimitBuyItemObserver.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

LayerMazeLimitBuyItem* LayerMazeLimitBuyItem::create() {
    return engine::createInitialised(new LayerMazeLimitBuyItem());
}

LayerMazeLimitBuyItem::~LayerMazeLimitBuyItem() { engine::log("LayerMazeLimitBuyItem destroy"); }

bool LayerMazeLimitBuyItem::init() {
    if (!engine::Layer::init()) return false;
    mRoot = ScreenFrame("LayerMazeLimitBuyItem", kLayoutFile).unfitted().addTo(this);
    if (mRoot == nullptr) return false;
    mRoot->setTouchEnabled(true);
    mRoot->addTouchEventListener(WidgetTouch([this] { onClickPass(); }).callback());
    return bindWidgets(mRoot, {
                                  {"Pnl_hero", &mPnlHero},
                                  {"Img_xianshi", &mImgXianshi},
                                  {"Lab_time", &mLabTime, useUiFont},
                              });
}

void LayerMazeLimitBuyItem::updateInfo(const int& itemId, const int& countdownSeconds, const int& count) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerMazeLimitBuyItem", DATA_TOOL, itemId);
    if (row == nullptr) return;
    // LayerMaze reuses an existing icon, so the previous head has to go before a new one is added.
    mPnlHero->removeAllChildren();
    UIToolHeader* head =
        UIToolHeader::create(ResourceUtils::getSmallIconPath(row->getIntData("resId")),
                             "Image/Icon/global/btn_kuang_juese_1.png", "Image/Icon/global/btn_kuang_juese_2.png", "");
    if (head != nullptr) {
        // The head must not take the touch itself, because the root's listener is what opens the
        // offer.
        head->setTouchEnabled(false);
        // A single item carries no number; the figure appears from two upwards.
        if (count >= 2) head->setNumEx(count, engine::Color3B(255, 255, 255));
        const engine::Size panel = mPnlHero->getContentSize();
        head->setPosition(engine::Vec2(panel.width / 2, panel.height / 2));
        mPnlHero->addChild(head);
    }
    startCountDown(countdownSeconds);
}

// Given in the coordinates of the icon's parent, the panel that also receives the flying picture.
// For the height, an icon at 400 with its panel at 20 and 100 tall gives 400 + 20 + 50 = 470.
engine::Vec2 LayerMazeLimitBuyItem::getHeroPostion() const {
    const engine::Size panel = mPnlHero->getContentSize();
    return engine::Vec2(getPositionX() + panel.width / 2, getPositionY() + mPnlHero->getPositionY() + panel.height / 2);
}

void LayerMazeLimitBuyItem::startCountDown(long seconds) {
    // A refused start leaves the label as it was and schedules nothing.
    if (!mCountdown.start(static_cast<int>(seconds))) return;
    mLabTime->setString(MazeCountdown::format(mCountdown.length(), false));
    schedule([this](float dt) { updateCountDown(dt); }, 1.0f, kCountdownKey);
}

void LayerMazeLimitBuyItem::updateCountDown(float) {
    const int left = mCountdown.secondsLeft();
    if (left < 1) {
        // The tick is cancelled first, and the method returns right after the removal, since the
        // icon may no longer exist by then.
        stopCountDown();
        removeFromParent();
        return;
    }
    mLabTime->setString(MazeCountdown::format(left, false));
}

void LayerMazeLimitBuyItem::stopCountDown() {
    mCountdown.stop();
    unschedule(kCountdownKey);
}

void LayerMazeLimitBuyItem::onClickPass() {
    if (mObserver != nullptr) mObserver->onMazeLimitClicked();
}
