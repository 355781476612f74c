/*
 * Runs a timed offer from the picture's flight onto the board to the purchase, the refusal or the
 * timeout. updateInfo sets up everything for one offer: it swaps the picture, keeps the price and
 * start point, then starts the countdown and the flight. Those paths end in close(), which stops
 * the tick, takes the picture away and disposes of the pop-up. The picture is a child of the node
 * the caller passes in while this class keeps a plain pointer to it, so removing it and clearing
 * the pointer belong together.
 */
#include "TowerModule/Screens/LayerMazeLimitBuy.h"

#include <string>

#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "ToolModule/UICardPrize.h"
#include "TowerModule/MazeLimitController.h"
#include "TowerModule/Screens/IMazeLimitBuyObserver.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextBought = 20271;
constexpr int kTextPieces = 20077;
constexpr int kItemTip = 1;
constexpr int kItemHero = 4;
constexpr int kItemHeroPiece = 3;
// Compared for equality in initUI, so a frame 2435 or 2437 wide gets the narrow layout.
constexpr float kWideFrameWidth = 2436.0f;
constexpr float kHeroScale = 0.65f;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The sound answers the press and the action waits for the release, so a touch that never reaches
// ENDED clicks but changes nothing.
WidgetTouch pressThen(std::function<void()> action) {
    return WidgetTouch([action = std::move(action)](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED) action();
    });
}

// Tips and won cards go on the scene instead of this pop-up, so they stay on screen when close()
// follows directly, as it does in onLimitBuyResult.
void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && scene != nullptr) scene->addChild(node);
}

}  // namespace

LayerMazeLimitBuy* LayerMazeLimitBuy::create() { return engine::createInitialised(new LayerMazeLimitBuy()); }

// onBtnBuy registers this object with the controller, which must not keep the pointer past
// destruction. The comparison leaves alone a view that another object has registered since.
LayerMazeLimitBuy::~LayerMazeLimitBuy() {
    engine::log("LayerMazeLimitBuy destroy");
    MazeLimitController* controller = MazeLimitController::existingInstance();
    if (controller != nullptr && controller->onGetView() == this) controller->onRemoveView();
}

bool LayerMazeLimitBuy::init() { return ModalLayer::init() && initUI(); }

bool LayerMazeLimitBuy::initUI() {
    mUi.root = ScreenFrame("LayerMazeLimitBuy", kLayoutFile).unfitted().rootOrder(9).addTo(this);
    if (mUi.root == nullptr) return false;
    mUi.root->setTouchEnabled(true);
    // The empty action makes a touch on the background click and do nothing else; it does not
    // dismiss the offer.
    mUi.root->addTouchEventListener(pressThen([] {}).callback());
    const auto captioned = [](engine::ui::Button* button) {
        if (auto* caption = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(button, "Lab_text")) {
            useUiFont(caption);
        }
    };
    const bool found = bindWidgets(mUi.root, {
                                                 {"Lab_time", &mUi.time, useUiFont},
                                                 {"Btn_buy", &mUi.buy, captioned, pressThen([this] { onBtnBuy(); })},
                                                 {"Btn_wait", &mUi.wait, captioned, pressThen([this] { onBtnWait(); })},
                                                 {"Lab_coinNum", &mUi.price, useUiFont},
                                             });
    const engine::View* view = engine::Director::getInstance()->getView();
    const bool wide = view != nullptr && view->getFrameSize().width == kWideFrameWidth;
    // Landing point of the picture, in the coordinates of the parent given to updateInfo because
    // the picture is added there: (640, 200) on the wide frame, (500, 200) on others.
    mUi.target = engine::Vec2(wide ? 640.0f : 500.0f, 200.0f);
    return found;
}

// updateInfo clears both pointers before it sets one, so at most one is non-null and the order of
// the tests does not matter.
engine::Node* LayerMazeLimitBuy::picture() const {
    if (mHeroHead != nullptr) return mHeroHead;
    return mItemCard;
}

// May be called again on an open pop-up, as LayerMaze::onMazeLimitClicked does; the new offer then
// replaces the old one in place.
void LayerMazeLimitBuy::updateInfo(const int& itemId, const int& countdownSeconds, const int& price,
                                   engine::Vec2 startPos, engine::ui::Widget* parent, int count) {
    DataManager* tables = DataManager::getInstance();
    const RowData* item = tables->searchToolById(itemId);
    // The same id is looked up in both tables, and a character match wins over an item row.
    const bool hero = tables->searchCharacterById(itemId) != nullptr;
    // Past this check a null item implies a hero, so the item branch below can read the row
    // without testing it. The return comes before the earlier picture, price and countdown are
    // touched.
    if (item == nullptr && !hero) {
        logMissingRow("LayerMazeLimitBuy", DATA_TOOL, itemId, "nothing offered");
        return;
    }
    // Without this a second call would leave the former picture on the board with nothing pointing
    // at it.
    if (engine::Node* old = picture()) old->removeFromParent();
    mHeroHead = nullptr;
    mItemCard = nullptr;
    if (hero) {
        mHeroHead = UICardHead::create(itemId, false, true);
    } else if ((mItemCard = UICardPrize::create(itemId)) != nullptr) {
        mItemCard->setCardCount(count);
        mItemCard->setCardName(item->getStringData("itemName"));
    }
    // Order 12 draws the picture above the pop-up, which LayerMaze adds to the same panel at order
    // 5.
    if (picture() != nullptr && parent != nullptr) parent->addChild(picture(), 12);
    // Kept for onBtnWait, which sends the picture back to where it came from.
    mStartPos = startPos;
    mPrice = price;
    if (mUi.price != nullptr) mUi.price->setString(std::to_string(price));
    startCountDown(countdownSeconds);
    animationHeroMove(true, startPos);
}

void LayerMazeLimitBuy::onBtnBuy() {
    MainModel* player = MainModel::existingInstance();
    // Gold equal to the price is enough: with a price of 100, 100 passes and 99 brings up the gold
    // tip while the offer stays open. Without a player model the comparison is skipped.
    if (player != nullptr && player->getMainParam()->gold < mPrice) {
        addToRunningScene(CustomGoldTips::create());
        return;
    }
    // Registered before the request is made, so that the controller already knows the view whose
    // onLimitBuyResult takes the answer.
    MazeLimitController::getInstance()->onSetView(this);
    MazeLimitController::getInstance()->onLimitBuy();
}

// The observer is told without waiting for the half-second flight back; the pop-up itself closes
// from the callback at the end of that flight.
void LayerMazeLimitBuy::onBtnWait() {
    animationHeroMove(false, mStartPos);
    if (mObserver != nullptr) mObserver->onMazeLimitBuyWait();
}

void LayerMazeLimitBuy::onLimitBuyResult(const int&, const std::vector<tagTOOL_New_INFO>& items) {
    DataManager* tables = DataManager::getInstance();
    for (const tagTOOL_New_INFO& bought : items) {
        const RowData* row =
            rowOrLog(tables->searchToolById(bought.templateId), "LayerMazeLimitBuy", DATA_TOOL, bought.templateId);
        if (row == nullptr) continue;
        switch (row->getIntData("itemTyp")) {
            case kItemTip:
                CustomTips::showUtf8(commonText(kTextBought) + ": " + std::to_string(bought.count) +
                                         commonText(kTextPieces) + row->getStringData("itemName"),
                                     "Image/Icon/global/img_tishi_di.png", 30, engine::Color3B(84, 255, 38));
                // Leaves only the switch; the loop is ended by the break after it.
                break;
            case kItemHero: addToRunningScene(LayerGetCard::create(bought.templateId, false, bought.count, nullptr)); break;
            case kItemHeroPiece:
                // A piece is shown as the hero it belongs to, so the id comes from the row's
                // transItem and not from the bought item.
                addToRunningScene(LayerGetCard::create(row->getIntData("transItem"), true, bought.count, nullptr));
                break;
            default: break;
        }
        // Only the first item that has a table row is presented. With three items whose first row
        // is missing, the second is shown and the third is not.
        break;
    }
    // The observer is called while the pop-up is still whole; close() has to come last because it
    // disposes of this object.
    if (mObserver != nullptr) mObserver->onMazeLimitBuyEnd();
    close();
}

// When the countdown refuses to start, neither the label nor the schedule is touched.
void LayerMazeLimitBuy::startCountDown(long seconds) {
    if (!mCountdown.start(static_cast<int>(seconds))) return;
    if (mUi.time != nullptr) mUi.time->setString(MazeCountdown::format(mCountdown.length(), true));
    schedule([this](float dt) { updateCountDown(dt); }, 1.0f, kCountdownKey);
}

void LayerMazeLimitBuy::updateCountDown(float) {
    const int left = mCountdown.secondsLeft();
    // One second left is still displayed; at zero the offer closes, without a call to the
    // observer.
    if (left < 1) {
        stopCountDown();
        close();
        return;
    }
    if (mUi.time != nullptr) mUi.time->setString(MazeCountdown::format(left, true));
}

void LayerMazeLimitBuy::stopCountDown() {
    mCountdown.stop();
    unschedule(kCountdownKey);
}

// Any non-zero flyIn grows the picture from nothing at pos to the landing point; zero shrinks it
// to nothing on its way to pos. Without a picture the end callback runs at once, so a refused
// offer still closes.
void LayerMazeLimitBuy::animationHeroMove(int flyIn, engine::Vec2 pos) {
    engine::Node* shown = picture();
    if (shown == nullptr) {
        animationHeroMoveCallFunND(flyIn);
        return;
    }
    // Pressing the wait button during the flight in must drop that flight together with its
    // pending callback, or two movements would pull at the same node.
    shown->stopAllActions();
    engine::Vec2 to = pos;
    float scale = 0.0f;
    if (flyIn != 0) {
        shown->setScale(0.0f);
        shown->setPosition(pos);
        to = mUi.target;
        scale = mHeroHead != nullptr ? kHeroScale : 1.0f;
    }
    // Move and scale run side by side for kFly seconds, then the callback fires. It captures this,
    // which is why close() stops the picture's actions before disposing.
    shown->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kFly, to)),
                              engine::ScaleTo::create(kFly, scale)),
        engine::CallFunc::create([this, flyIn] { animationHeroMoveCallFunND(flyIn); })));
}

void LayerMazeLimitBuy::animationHeroMoveCallFunND(int flyIn) {
    if (flyIn == 0) close();
}

// The flying picture lives on the board, not here, so it goes with the pop-up.
void LayerMazeLimitBuy::close() {
    // With the tick stopped and both pointers cleared below, neither the timer nor picture() can
    // lead back to the removed node.
    stopCountDown();
    if (engine::Node* shown = picture()) {
        shown->stopAllActions();
        shown->removeFromParent();
    }
    mHeroHead = nullptr;
    mItemCard = nullptr;
    dispose();
}
