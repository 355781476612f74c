// The board's choose-card panel: the cards of an opened box, free and paid turns, and
// the end of the box.
#include <string>
#include <vector>

#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/UICardPrize.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextCardPurchase = 20268;
// Must stay half of kTurn: a card is swapped at this moment, when its width passes through zero.
constexpr float kTurnHalf = 0.2f;
constexpr float kTurn = 0.4f;
constexpr float kDealtPause = 2.0f;

const RowData* boxRow(int boxId) {
    const RowData* row = DataManager::getInstance()->searchMazeBoxById(boxId);
    if (row == nullptr) logMissingRow("LayerMaze", DATA_MAZ_BOX, boxId);
    return row;
}

// The prizes of a box in card order; an entry without an id and a count is left out.
std::vector<std::pair<int, int>> boxPrizes(const RowData& box) {
    std::vector<std::string> entries;
    StringFormat::parseCsvStringVec(box.getStringData("boxItem"), entries, '|');
    std::vector<std::pair<int, int>> prizes;
    for (const std::string& entry : entries) {
        std::vector<int> numbers;
        StringFormat::parseCsvStringVecByDu(entry, numbers);
        // A skipped entry leaves no gap, so later prizes move up one card: if the second of three
        // entries is bad, the third is dealt on card 2. Numbers after the id and the count are
        // ignored.
        if (numbers.size() < 2) {
            engine::log("LayerMaze: box prize \"%s\" skipped", entry.c_str());
            continue;
        }
        prizes.emplace_back(numbers[0], numbers[1]);
    }
    return prizes;
}

// Wraps a member handler as a widget callback. The board pointer is held raw; the buttons that use
// it sit on a panel added to that same board.
WidgetTouch touched(LayerMaze* board, void (LayerMaze::*handler)(engine::Ref*, TouchType)) {
    return WidgetTouch([board, handler](engine::Ref* sender, TouchType type) { (board->*handler)(sender, type); });
}

// A panel that the layout lacks is tolerated, and its number pointer is then left untouched.
void bindNumber(engine::ui::Layout* panel, engine::ui::Text** number) {
    if (panel == nullptr) return;
    bindWidgets(panel, {{"Lab_num", number, useUiFont}});
}

}  // namespace

// Rebuilds the panel from its layout with every card face down and tappable. It doesn't read
// mBoxId, so callers may set that before or after, but they must set it before they call
// setChooseCardFreeCount.
void LayerMaze::addChooseCardPanel() {
    updateMazeInfo();
    // The result of the open request has arrived, so the flag set in onBtnBoxOpen or carried over
    // from earlier is released here.
    mRequestPending = false;
    if (mUi.pnlBox != nullptr) mUi.pnlBox->setVisible(false);
    // onOpenBoxEndResult only hides the panel, so the one from an earlier box may still be a
    // child. The pointers into it are dropped before anything can return early, or they would
    // outlive their widgets.
    if (getChildByName(kChoosePanel) != nullptr) removeChildByName(kChoosePanel, true);
    mUi.chooseRoot = nullptr;
    mUi.cardsDown.clear();
    mUi.cardsUp.clear();
    engine::ui::Layout* root = ScreenFrame("LayerMaze", kChooseLayoutFile).rootOrder(5).addTo(this);
    if (root == nullptr) return;
    root->setName(kChoosePanel);
    mUi.chooseRoot = root;
    bindWidgets(root, {
                          {"Pnl_tips", &mUi.pnlTips, [](engine::ui::Layout* tips) { tips->setVisible(false); }},
                          {"Pnl_free", &mUi.pnlFree},
                          {"Pnl_gold", &mUi.pnlGold},
                          {"Pnl_draw", &mUi.pnlDraw},
                          {"Lab_up", &mUi.labUp, useUiFont},
                      });
    for (const char* caption : {"Lab_1", "Lab_2", "Lab_free", "Lab_gold"}) {
        if (auto* label = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(root, caption)) useUiFont(label);
    }
    // The three buttons share one local pointer because only their touch handlers matter; nothing
    // needs the buttons later.
    engine::ui::Button* button = nullptr;
    bindWidgets(root, {
                          {"Btn_queren", &button, nullptr, touched(this, &LayerMaze::onGiveUpChooseCard)},
                          {"Btn_quxiao", &button, nullptr, touched(this, &LayerMaze::onCancleGiveUpChooseCard)},
                          {"Btn_close", &button, nullptr, touched(this, &LayerMaze::baozangClose)},
                      });
    // These two read the panel pointers filled by the first bindWidgets call, so they must come
    // after it.
    bindNumber(mUi.pnlFree, &mUi.freeNum);
    bindNumber(mUi.pnlGold, &mUi.goldNum);
    if (mUi.pnlDraw == nullptr) return;
    for (int n = 1; n <= kCards; ++n) {
        auto* down = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.pnlDraw, "Img_card" + std::to_string(n));
        auto* up =
            engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.pnlDraw, "Img_card" + std::to_string(n) + "_0");
        // All cards or none: one missing image empties both lists, and onOpenBoxResult takes an
        // empty list as a panel that can't be used.
        if (down == nullptr || up == nullptr) {
            mUi.cardsDown.clear();
            mUi.cardsUp.clear();
            return;
        }
        down->setVisible(true);
        up->setVisible(false);
        // Copied per card, so each listener keeps its own zero-based position: Img_card1 sends 0
        // and Img_card10 sends 9.
        const int pos = n - 1;
        down->setTouchEnabled(true);
        down->addTouchEventListener([this, pos](engine::Ref* sender, TouchType type) { onChooseCard(sender, type, pos); });
        mUi.cardsDown.push_back(down);
        mUi.cardsUp.push_back(up);
    }
}

// Flips a card out of sight. From a scale of 0.5, x runs to -0.5 in 0.4 seconds and crosses zero
// at 0.2, just when Hide runs, so the card vanishes edge-on.
void LayerMaze::turnAway(engine::Node* card) {
    card->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::DelayTime::create(kTurnHalf), engine::Hide::create(),
                                 engine::DelayTime::create(kTurnHalf), engine::Hide::create()),
        engine::ScaleTo::create(kTurn, -0.5f, 0.5f)));
}

// The other half of the flip, returned and not run so that callers can chain steps after it.
// Calling it already changes the card, so build it only when it is about to run.
engine::FiniteTimeAction* LayerMaze::turnIn(engine::Node* card) {
    // A card that was turned away rests at an x scale of -0.5; starting from zero makes it open
    // edge-on instead of mirrored.
    card->setScaleX(0.0f);
    return engine::Spawn::create(engine::Sequence::create(engine::DelayTime::create(kTurnHalf), engine::Show::create(),
                                                          engine::DelayTime::create(kTurnHalf), engine::Show::create()),
                                 engine::ScaleTo::create(kTurn, 0.5f, 0.5f));
}

// Puts a prize on the face of a card. pos is used unchecked as an index, so callers must keep it
// within cardsUp. Without a tool row the prize still shows its count, only without a name.
void LayerMaze::showPrize(int pos, int itemId, int count) {
    engine::ui::ImageView* up = mUi.cardsUp[static_cast<size_t>(pos)];
    // A face can be filled twice, first by the deal and then by the reward of its turn; without
    // this the prizes would pile up.
    up->removeAllChildren();
    UICardPrize* prize = UICardPrize::create(itemId);
    if (prize == nullptr) return;
    prize->setCardCount(count);
    if (const RowData* item =
            rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerMaze", DATA_TOOL, itemId)) {
        prize->setCardName(item->getStringData("itemName"));
    }
    up->addChild(prize);
}

// Starts a new box: every prize is shown face up, then cardObCamera turns the cards over and
// gathers them before the player may choose. If the row or the cards are missing, the panel is
// hidden and the board goes back to walking.
void LayerMaze::onOpenBoxResult(const int& boxId) {
    addChooseCardPanel();
    mBoxId = boxId;
    const RowData* box = boxRow(boxId);
    if (box == nullptr || mUi.cardsDown.empty()) {
        if (mUi.chooseRoot != nullptr) mUi.chooseRoot->setVisible(false);
        readyToWalk();
        return;
    }
    setChooseCardFreeCount(0);
    std::vector<std::pair<int, int>> prizes = boxPrizes(*box);
    // The loop below indexes both card lists with the prize index, and those hold kCards entries.
    if (prizes.size() > static_cast<size_t>(kCards)) prizes.resize(kCards);
    // Without prizes no deal runs, so nothing would ever clear the flag; it is then left off and
    // the cards can be tapped at once.
    mCardBusy = !prizes.empty();
    for (size_t i = 0; i < prizes.size(); ++i) {
        engine::ui::ImageView* down = mUi.cardsDown[i];
        engine::ui::ImageView* up = mUi.cardsUp[i];
        down->stopAllActions();
        up->stopAllActions();
        showPrize(static_cast<int>(i), prizes[i].first, prizes[i].second);
        turnAway(down);
        // The cards are dealt face down once the last prize has been shown, however many.
        if (i + 1 == prizes.size()) {
            up->runAction(engine::Sequence::create(turnIn(up), engine::DelayTime::create(kDealtPause),
                                                   engine::CallFunc::create([this] { cardObCamera(); })));
        } else {
            up->runAction(turnIn(up));
        }
    }
}

// Second half of the deal: the faces turn away while the backs turn in, meet in the middle of the
// panel and return. Each back goes home to the position of its own face, which never moves, so
// index and place still match afterwards.
void LayerMaze::cardObCamera() {
    if (mUi.pnlDraw == nullptr) return;
    const engine::Size area = mUi.pnlDraw->getContentSize();
    const engine::Vec2 centre(area.width / 2, area.height / 2);
    for (size_t i = 0; i < mUi.cardsDown.size(); ++i) {
        engine::ui::ImageView* down = mUi.cardsDown[i];
        engine::ui::ImageView* up = mUi.cardsUp[i];
        down->stopAllActions();
        up->stopAllActions();
        turnAway(up);
        // The sequence lasts 0.4 + 0.2 + 0.4 + 0.2 + 0.2 = 1.4 seconds on each card, so the first
        // callback to clear mCardBusy comes when all the cards are home.
        down->runAction(engine::Sequence::create(
            turnIn(down), engine::DelayTime::create(kTurnHalf), engine::MoveTo::create(kTurn, centre),
            engine::DelayTime::create(kTurnHalf), engine::MoveTo::create(kTurnHalf, up->getPosition()),
            engine::CallFunc::create([this] { mCardBusy = false; })));
    }
}

int LayerMaze::nextCardPrice(const RowData& box, int paidLeft) const {
    std::vector<int> prices;
    StringFormat::parseCsvStringVec(box.getStringData("goldPay"), prices);
    if (prices.empty()) {
        engine::log("LayerMaze: box %d has no prices", mBoxId);
        return 0;
    }
    const int count = static_cast<int>(prices.size());
    // Prices are read from the front as turns are used up. With three prices, 3 paid turns left
    // gives index 0 and 1 left gives index 2; 5 left gives -2, which falls back to the first
    // price.
    const int index = count - paidLeft;
    if (index < 0 || index >= count) {
        // More paid cards than prices: the nearest price stands in.
        engine::log("LayerMaze: box %d has no price %d", mBoxId, index);
        return prices[static_cast<size_t>(index < 0 ? 0 : count - 1)];
    }
    return prices[static_cast<size_t>(index)];
}

// Stores the number of used turns and shows one of three states: free turns left, the price of the
// next paid turn, or no turns left. It reads mBoxId, which must already name the current box.
void LayerMaze::setChooseCardFreeCount(int opened) {
    mOpenedCount = opened;
    const RowData* box = boxRow(mBoxId);
    if (box == nullptr || mUi.pnlFree == nullptr || mUi.pnlGold == nullptr || mUi.labUp == nullptr) return;
    const int free = box->getIntData("freeDraw");
    const int freeLeft = free - opened;
    // opened counts both kinds of turn. With 1 free turn, 3 paid ones and 2 opened, freeLeft is -1
    // and goldLeft is 1 + 3 - 2 = 2. While a free turn is left goldLeft stays 0, which keeps the
    // price hidden.
    const int goldLeft = freeLeft < 1 ? free + box->getIntData("goldDraw") - opened : 0;
    mUi.pnlFree->setVisible(freeLeft >= 1);
    mUi.pnlGold->setVisible(freeLeft < 1 && goldLeft >= 1);
    mUi.labUp->setVisible(freeLeft < 1 && goldLeft < 1);
    if (freeLeft >= 1 && mUi.freeNum != nullptr) mUi.freeNum->setString(std::to_string(freeLeft));
    if (freeLeft < 1 && goldLeft >= 1 && mUi.goldNum != nullptr) {
        mUi.goldNum->setString(std::to_string(nextCardPrice(*box, goldLeft)));
    }
}

void LayerMaze::onChooseCard(engine::Ref*, TouchType type, int pos) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || mCardBusy || mCardPending) return;
    const RowData* box = boxRow(mBoxId);
    if (box == nullptr) return;
    const int freeLeft = box->getIntData("freeDraw") - mOpenedCount;
    const int paidLeft = box->getIntData("goldDraw") + freeLeft;
    // paidLeft adds freeLeft, which goes below zero once paid turns are used: 3 paid turns and a
    // freeLeft of -1 leave 2. A free turn gets price 0 and so passes the gold check below unless
    // the gold is negative.
    mCardPrice = freeLeft < 1 && paidLeft >= 1 ? nextCardPrice(*box, paidLeft) : 0;
    if (mOpenedCount >= box->getIntData("freeDraw") + box->getIntData("goldDraw")) return;
    if (MainModel::getInstance()->getMainParam()->gold < mCardPrice) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            if (CustomGoldTips* tips = CustomGoldTips::create()) scene->addChild(tips);
        }
        return;
    }
    // Set before the call, so that a result delivered inside it would still clear the flag last.
    mCardPending = true;
    mController->onOpenMapBox(mBoxId, pos);
}

// Ends a card request. The flag and the purchase record come before the root check, so they are
// handled even when the board has no layout to draw on.
void LayerMaze::onRewardOpenCardResult(ChoosedItemReward reward) {
    mCardPending = false;
    if (mCardPrice >= 1) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kTextCardPurchase), 1, mCardPrice);
    }
    if (mUi.root == nullptr) return;
    updateMazeInfo();
    if (reward.pos < 0 || reward.pos >= static_cast<int>(mUi.cardsDown.size())) {
        engine::log("LayerMaze: card %d is not on the panel", reward.pos);
        return;
    }
    engine::ui::ImageView* down = mUi.cardsDown[static_cast<size_t>(reward.pos)];
    engine::ui::ImageView* up = mUi.cardsUp[static_cast<size_t>(reward.pos)];
    down->stopAllActions();
    up->stopAllActions();
    // A turned card must not be chosen again; the other cards keep their listeners for the turns
    // that are left.
    down->setTouchEnabled(false);
    setChooseCardFreeCount(reward.openCount);
    showPrize(reward.pos, reward.drawItemId, reward.drawItemCount);
    turnAway(down);
    up->runAction(turnIn(up));
}

// Takes up a box that was left half done. There is no deal: cards already turned are put face up
// at once with their prizes, and the rest stay face down.
void LayerMaze::onOpenUnCompleteBoxResult(const int& boxId) {
    mBoxId = boxId;
    addChooseCardPanel();
    const std::vector<ChoosedItem>& turned = MazeModel::getInstance()->getMazeInfos().boxItemList;
    setChooseCardFreeCount(static_cast<int>(turned.size()));
    for (size_t i = 0; i < mUi.cardsDown.size(); ++i) {
        mUi.cardsDown[i]->stopAllActions();
        mUi.cardsUp[i]->stopAllActions();
        mUi.cardsDown[i]->setVisible(true);
        mUi.cardsUp[i]->setVisible(false);
    }
    for (const ChoosedItem& card : turned) {
        // A stored position that is not on the panel is skipped here, yet it still counts as a
        // used turn in the total set above.
        if (card.pos < 0 || card.pos >= static_cast<int>(mUi.cardsDown.size())) continue;
        mUi.cardsDown[static_cast<size_t>(card.pos)]->setVisible(false);
        mUi.cardsUp[static_cast<size_t>(card.pos)]->setVisible(true);
        showPrize(card.pos, card.id, card.count);
    }
    // If an earlier deal was cut off with its panel, its callback never ran; the flag is cleared
    // so that the cards accept taps.
    mCardBusy = false;
}

void LayerMaze::baozangClose(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    const RowData* box = boxRow(mBoxId);
    // Only unused free turns call for a confirmation: with 2 free turns and 1 opened the tip
    // appears, with 2 opened the box ends at once, even if paid turns are left. A missing row or
    // tip panel also ends the box, so the player isn't stuck on it.
    if (box == nullptr || mOpenedCount >= box->getIntData("freeDraw") || mUi.pnlTips == nullptr) {
        mController->onOpenBoxEnd();
        return;
    }
    mUi.pnlTips->setVisible(true);
    if (auto* tip = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.pnlTips, "img_tips")) {
        ActionCreator::runCommDlgAction(tip, nullptr);
    }
}

// The player confirms giving up the free turns. The panel itself stays until onOpenBoxEndResult
// hides it.
void LayerMaze::onGiveUpChooseCard(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (mUi.pnlTips != nullptr) mUi.pnlTips->setVisible(false);
    mController->onOpenBoxEnd();
}

void LayerMaze::onCancleGiveUpChooseCard(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED && mUi.pnlTips != nullptr) mUi.pnlTips->setVisible(false);
}

// Going through gotoFirst searches the maps again, so a second complete map brings up its own box
// next.
void LayerMaze::onOpenBoxEndResult() {
    if (mUi.chooseRoot != nullptr) mUi.chooseRoot->setVisible(false);
    gotoFirst();
}
