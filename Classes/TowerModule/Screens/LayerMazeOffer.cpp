// The board's side of the limited-time offer: the icon while it runs and the dialog.
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/LayerMazeLimitBuy.h"
#include "TowerModule/Screens/LayerMazeLimitBuyItem.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/ui/Layout.h"

namespace {

const engine::Vec2 kIconPosition(100, 400);
// Start of the flight when the dialog opens by itself; when it is opened from the icon, the icon's
// panel supplies the point instead.
const engine::Vec2 kDialogStart(160, 507);

}  // namespace

// buyTime is the length counted from receivedAt, not a clock time. With 600 received at 1000, at
// 1250 there are 600 - 250 = 350 seconds left. An expired offer can give a negative number, so
// callers test for less than 1.
int LayerMaze::offerSecondsLeft() const {
    const MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    if (maze.buyTime < 1) return 0;
    return static_cast<int>(maze.buyTime - (secondNow() - maze.receivedAt));
}

void LayerMaze::showLimitBuyItem() {
    if (mUi.limitBuy == nullptr) return;
    const int left = offerSecondsLeft();
    if (left < 1) return;
    // Looked up by name, so repeated calls refresh one icon instead of stacking several.
    auto* icon = dynamic_cast<LayerMazeLimitBuyItem*>(mUi.limitBuy->getChildByName(kOfferIcon));
    if (icon == nullptr) {
        icon = LayerMazeLimitBuyItem::create();
        if (icon == nullptr) return;
        icon->setObserver(this);
        mUi.limitBuy->addChild(icon, 1, kOfferIcon);
        icon->setPosition(kIconPosition);
    }
    const MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    // The icon gets the remaining seconds, so refreshing it does not start the offer's time over.
    icon->updateInfo(maze.drawItemId, left, maze.drawCount);
}

// Callers check mUi.limitBuy beforehand; it is used here without a test.
LayerMazeLimitBuy* LayerMaze::addOfferDialog() {
    LayerMazeLimitBuy* dialog = LayerMazeLimitBuy::create();
    if (dialog == nullptr) return nullptr;
    mUi.limitBuy->addChild(dialog, 5, kOfferDialog);
    dialog->setLimitBuyObserver(this);
    return dialog;
}

void LayerMaze::showLimitBuy() {
    const MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    if (mUi.limitBuy == nullptr || maze.buyTime < 1) return;
    LayerMazeLimitBuy* dialog = addOfferDialog();
    if (dialog == nullptr) return;
    dialog->setPosition(engine::Vec2(0, 0));
    dialog->updateInfo(maze.drawItemId, maze.buyTime, maze.goldPrice, kDialogStart, mUi.limitBuy, maze.drawCount);
}

void LayerMaze::onMazeLimitClicked() {
    if (mUi.limitBuy == nullptr) return;
    // A dialog that is already open is reused, and updateInfo replaces its contents.
    auto* dialog = dynamic_cast<LayerMazeLimitBuy*>(mUi.limitBuy->getChildByName(kOfferDialog));
    if (dialog == nullptr && (dialog = addOfferDialog()) == nullptr) return;
    auto* icon = dynamic_cast<LayerMazeLimitBuyItem*>(mUi.limitBuy->getChildByName(kOfferIcon));
    if (icon == nullptr) return;
    const MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    // Taking the seconds from the icon keeps both countdowns in step.
    dialog->updateInfo(maze.drawItemId, icon->getLastCountDown(), maze.goldPrice, icon->getHeroPostion(),
                       mUi.limitBuy, maze.drawCount);
}

// The offer is used up, so its icon goes too. As after a refusal, the maze returns to the start
// only when mFinished is set.
void LayerMaze::onMazeLimitBuyEnd() {
    updateMazeInfo();
    if (mUi.limitBuy != nullptr) mUi.limitBuy->removeChildByName(kOfferIcon, true);
    if (mFinished) gotoFirst();
}

void LayerMaze::onMazeLimitBuyWait() {
    if (mFinished) gotoFirst();
}
