// The gift view: the gifts ordered by what they give the chosen hero, given by tap or by
// holding, and bought.
#include "CommonBuy/Screens/GeneralBuy.h"
#include "GuideModule/GuideManager.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveGains.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextTopLevel = 20302, kTextNoGifts = 10236, kTextBought = 20293, kTextBoughtOf = 20077;
constexpr int kGuideGift = 10040;
const engine::Color3B kGainStroke(16, 59, 25);

void tip(int textId, const engine::Color3B& colour = engine::Color3B(249, 238, 130)) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, colour);
}

// The gain of `giftId` in a "goodGift"-style column: "id,gain|id,gain"; -1 or empty lists none.
bool gainIn(const std::string& column, int giftId, int& gain) {
    // For "101,20|102,5" and gift 102 this sets `gain` to 5 and returns true. Entries with fewer
    // than two numbers are skipped, the first match wins, and `gain` keeps its old value when
    // nothing matches.
    std::vector<std::vector<int>> entries;
    if (!column.empty() && column != "-1") StringFormat::parseCsvStringVec(column, entries);
    for (const std::vector<int>& entry : entries) {
        if (entry.size() >= 2 && entry[0] == giftId) {
            gain = entry[1];
            return true;
        }
    }
    return false;
}

// The top level is the one whose row asks for no experience (`exp` below 1). A missing row counts
// as not being at the top.
bool atTopLevel(const LOVE_HERO_INFO& hero) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveLevelById(hero.level), "affection screen",
                                  DATA_LOVE_LEVEL, hero.level);
    return row != nullptr && row->getIntData("exp") < 1;
}

template <class W>
W* seek(engine::Node* root, const char* name) {
    return engine::ui::Helper::seekWidgetByName<W>(root, name);
}

}  // namespace

// Each missing parent widget ends the setup early, so the members below it may stay null and the
// other methods test them before use.
void LoveLayer::initGiftView() {
    bindWidgets(mUi.root, {{"Pnl_gift", &mUi.giftPanel}});
    if (mUi.giftPanel == nullptr) return;
    bindWidgets(mUi.giftPanel, {{"Img_bg", &mUi.giftBoard}});
    if (mUi.giftBoard == nullptr) return;
    // The resting place has to be saved before initGiftList moves the board off screen; enterGift
    // slides it back to this point.
    mUi.giftBoardPos = mUi.giftBoard->getPosition();
    engine::ui::ImageView* barBack = nullptr;
    engine::ui::Text* hint = nullptr;
    bindWidgets(mUi.giftBoard, {
                                   {"ListView_23", &mUi.giftList},
                                   {"Img_di", &barBack},
                                   {"Lab_tips", &hint,
                                    [](engine::ui::Text* label) {
                                        useUiFont(label);
                                        setTextAddStroke(label, engine::Color3B(0, 0, 0), 2.0f);
                                    }},
                               });
    if (mUi.giftList == nullptr) return;
    if (barBack != nullptr) {
        mGiftScrollBar = CustomScrollBar::create();
        mGiftScrollBar->initScrollBar(mUi.giftList->getContentSize().height);
        mGiftScrollBar->setPosition(mUi.giftList->getPosition() + engine::Vec2(-12, 0));
        barBack->addChild(mGiftScrollBar);
        // Full length and top position hold only until addGiftList knows the height of the filled
        // list.
        mGiftScrollBar->setScrollBarLengthPercent(1.0f);
        mGiftScrollBar->setScrollBarPercentY(0);
    }
    mUi.giftList->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
}

// Looks the gift up in the hero's good, ordinary and bad columns in that order and returns its
// gain, or 0 if no hero is chosen or no column lists it. Each hit also stores the gain in the
// field of its column, which addGiftList reads for the good mark and setAddlove reads to pick a
// saying.
int LoveLayer::getGiftToHeroGoodWill(int giftId) {
    if (mCurHeroId < 0) return 0;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveHeroById(mCurHeroId), "affection screen",
                                  DATA_LOVE_HERO, mCurHeroId);
    if (row == nullptr) return 0;
    int gain = 0;
    if (gainIn(row->getStringData("goodGift"), giftId, gain)) return mGoodGiftGain = gain;
    if (gainIn(row->getStringData("ordinaryGift"), giftId, gain)) return mOrdinaryGiftGain = gain;
    if (gainIn(row->getStringData("badGift"), giftId, gain)) return mBadGiftGain = gain;
    return 0;
}

// The pointer leads into the store's own vector, so changes through it are changes to the store.
// Don't keep it across sortGifts or anything that resizes the vector: look the gift up again by
// id.
LOVE_GIFT_INFO* LoveLayer::giftOf(int giftId) {
    for (LOVE_GIFT_INFO& gift : *LoveModel::getInstance()->getLoveGiftInfoVec()) {
        if (gift.templateId == giftId) return &gift;
    }
    return nullptr;
}

// Reorders the store's vector itself, highest gain for the current hero first. Gifts of equal gain
// may land in either order, as std::sort isn't stable.
void LoveLayer::sortGifts() {
    std::vector<LOVE_GIFT_INFO>& gifts = *LoveModel::getInstance()->getLoveGiftInfoVec();
    std::sort(gifts.begin(), gifts.end(), [this](const LOVE_GIFT_INFO& a, const LOVE_GIFT_INFO& b) {
        return getGiftToHeroGoodWill(a.templateId) > getGiftToHeroGoodWill(b.templateId);
    });
}

void LoveLayer::initGiftList() {
    // Places the board beyond the right edge at its saved height, ready for enterGift to slide it
    // in. The hero picture moves 125 to the left, which exitGift undoes.
    if (mUi.giftBoard != nullptr)
        mUi.giftBoard->setPosition(engine::Vec2(offRightEdge(mUi.giftBoard), mUi.giftBoardPos.y));
    if (mUi.heroImg != nullptr) mUi.heroImg->runAction(engine::MoveBy::create(0.2f, engine::Vec2(-125, 0)));
    addGiftList();
}

void LoveLayer::addGiftIcon(engine::ui::Widget* cell, const LOVE_GIFT_INFO& gift, bool withTips) {
    auto* holder = seek<engine::ui::Layout>(cell, "Pnl_icon");
    if (holder == nullptr) return;
    // The old icon is found by its name and removed first, so refreshing a cell doesn't stack
    // icons on top of each other.
    if (engine::Node* old = holder->getChildByName(kGiftIcon)) old->removeFromParent();
    UIToolHeader* icon = UIToolHeader::create(gift.templateId);
    if (icon == nullptr) return;
    icon->setNumEx(gift.amount, engine::Color3B(255, 255, 255));
    icon->setScale(0.8f);
    const engine::Size size = holder->getContentSize();
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    icon->setName(kGiftIcon);
    if (withTips) {
        icon->setToolId(gift.templateId);
        icon->setTipsEnabled(true);
    } else {
        icon->setTipsEnabled(false);
    }
    holder->addChild(icon, 1);
}

void LoveLayer::addGiftList() {
    // Sorting comes before the cells are built, so that at this moment a cell's index equals its
    // gift's place in the store's vector.
    sortGifts();
    if (mUi.giftList == nullptr) return;
    mUi.giftList->removeAllItems();
    const std::vector<LOVE_GIFT_INFO>& gifts = *LoveModel::getInstance()->getLoveGiftInfoVec();
    DataManager* tables = DataManager::getInstance();
    for (size_t i = 0; i < gifts.size(); ++i) {
        const LOVE_GIFT_INFO& gift = gifts[i];
        auto* cell = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("gift view", kGiftCellFile));
        if (cell == nullptr) return;
        const int gain = getGiftToHeroGoodWill(gift.templateId);
        const RowData* tool =
            rowOrLog(tables->searchToolById(gift.templateId), "affection screen", DATA_TOOL, gift.templateId);
        // The button callbacks outlive this loop, so they hold copies of the ids. A reference to
        // `gift` would point at a different gift once the vector is sorted again. The hero's id is
        // fixed here too, so the list has to be rebuilt when the hero changes.
        const int giftId = gift.templateId, index = static_cast<int>(i), petId = mCurHeroId;
        engine::ui::Button *buy = nullptr, *give = nullptr;
        engine::ui::ImageView* goodMark = nullptr;
        engine::ui::Text *name = nullptr, *gainLabel = nullptr, *price = nullptr;
        bindWidgets(cell,
                    {
                        {"Lab_name", &name,
                         [tool](engine::ui::Text* label) {
                             useUiFont(label);
                             label->setString(tool != nullptr ? tool->getStringData("itemName") : "");
                         }},
                        {"Lab_num", &gainLabel,
                         [gain](engine::ui::Text* label) {
                             useUiFont(label);
                             setTextOutlined(label, "+" + std::to_string(gain), kGainStroke, 2.0f);
                         }},
                        {"Image_96", &goodMark},
                        {"Lab_price", &price,
                         [&gift](engine::ui::Text* label) {
                             useUiFont(label);
                             label->setString(std::to_string(gift.price));
                         }},
                        {"Btn_buy", &buy, nullptr,
                         [this, giftId, index](engine::Ref*, TouchType type) { onGiftBuyBtn(type, giftId, index); }},
                        {"Btn_give", &give, nullptr,
                         [this, petId, giftId, index](engine::Ref*, TouchType type) {
                             onGiftSend(type, petId, giftId, index);
                         }},
                    });
        // The mark goes to gifts whose gain equals the one last found in the "goodGift" column.
        if (goodMark != nullptr) goodMark->setVisible(gain == mGoodGiftGain);
        // Exactly one of the two buttons shows: buy at an amount of 0, give from 1 upwards.
        // updataGiftListItemById repeats this rule after a change.
        if (buy != nullptr) buy->setVisible(gift.amount < 1);
        if (give != nullptr) give->setVisible(gift.amount >= 1);
        // The tag ties the cell to its gift by id, independent of its position in the store's
        // vector.
        cell->setTag(giftId);
        addGiftIcon(cell, gift, true);
        mUi.giftList->pushBackCustomItem(cell);
    }
    mUi.giftList->refreshView();
    if (mGiftScrollBar != nullptr) {
        const float inner = mUi.giftList->getInnerContainerSize().height;
        // The bar's length is the visible share of the content: a view 400 high over 1000 of
        // content gives 0.4. An inner height of 0 would divide by zero, so it gets the full
        // length.
        mGiftScrollBar->setScrollBarLengthPercent(inner > 0 ? mUi.giftList->getContentSize().height / inner : 1.0f);
        mGiftScrollBar->setScrollBarPercentY(0);
    }
    mUi.giftList->jumpToTop();
}

// Redraws just the cell at `mGiftIndex`, which the last press on a give button or release of a buy
// button set. This spares rebuilding the list on every tick of a held button and keeps its order
// and scroll position.
void LoveLayer::updataGiftListItemById() {
    if (mUi.giftList == nullptr || mGiftIndex < 0) return;
    engine::ui::Widget* cell = mUi.giftList->getItem(static_cast<size_t>(mGiftIndex));
    // The cell keeps its gift's id: a hero-list reply may have re-sorted the store's list.
    const LOVE_GIFT_INFO* gift = cell != nullptr ? giftOf(cell->getTag()) : nullptr;
    if (gift == nullptr) return;
    if (auto* buy = seek<engine::ui::Button>(cell, "Btn_buy")) buy->setVisible(gift->amount < 1);
    if (auto* give = seek<engine::ui::Button>(cell, "Btn_give")) give->setVisible(gift->amount >= 1);
    addGiftIcon(cell, *gift, false);
}

// A press starts a half-second timer. A release before it fires is a tap and sends one gift; a
// release after it sends, in one request, the number counted by onAddGiftSendCount while the
// button was held.
void LoveLayer::onGiftSend(engine::ui::Widget::TouchEventType type, int petId, int giftId, int index) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        mHoldRepeat = false;
        mSendCount = 0;
        schedule([this](float dt) { onCallGiftSend(dt); }, 0.5f, kHoldKey);
        mGiftIndex = index;
        mSendPetId = petId;
        mHeldGiftId = giftId;
        // Remembers the level before any gain, because upgradePrize compares `oldLevel` with
        // `level` to tell whether the hero rose and how far.
        if (LOVE_HERO_INFO* hero = curHero()) hero->oldLevel = hero->level;
        return;
    }
    // A cancelled touch must settle a hold as well: its gifts have already been taken off the
    // store's amounts, so the count still has to be sent.
    if (type != TouchType::ENDED && type != TouchType::CANCELED) return;
    stopGiftTimers();
    if (!mHoldRepeat) {
        const LOVE_HERO_INFO* hero = curHero();
        if (hero != nullptr && atTopLevel(*hero)) return tip(kTextTopLevel);
        // A count of 1 lets setAddlove work out the gain per gift for a tap too. Unlike the hold,
        // this path leaves the amount and goodwill in the store untouched.
        mSendCount = 1;
        LoveController::sendGift(mSendPetId, giftId, 1);
    } else if (mSendCount > 0) {
        LoveController::sendGift(mSendPetId, giftId, mSendCount);
    }
}

// Both keys are cleared because a release can come during the half-second wait or during the
// counting that follows it.
void LoveLayer::stopGiftTimers() {
    unschedule(kHoldKey);
    unschedule(kCountKey);
}

// Marks the press as a hold, which onGiftSend checks on release, and swaps the waiting timer for
// the counting one, which ticks every 0.03 seconds.
void LoveLayer::onCallGiftSend(float) {
    mHoldRepeat = true;
    unschedule(kHoldKey);
    schedule([this](float dt) { onAddGiftSendCount(dt); }, 0.03f, kCountKey);
}

// Gives one gift per tick, in the local store only: goodwill, level and amount change at once so
// the screen can follow, while the request waits for the release. Counting ends at the top level,
// when the gifts run out, or when the hero or gift can't be found.
void LoveLayer::onAddGiftSendCount(float) {
    LOVE_HERO_INFO* hero = curHero();
    LOVE_GIFT_INFO* gift = giftOf(mHeldGiftId);
    if (hero == nullptr || gift == nullptr) return unschedule(kCountKey);
    if (atTopLevel(*hero)) {
        tip(kTextTopLevel);
        return unschedule(kCountKey);
    }
    const int gain = getGiftToHeroGoodWill(gift->templateId);
    if (gift->amount > 0) {
        DataManager* tables = DataManager::getInstance();
        // A probe: a hero of no affection level yet counts from the first.
        const RowData* row = tables->searchLoveLevelById(hero->level);
        if (row == nullptr) row = tables->searchLoveLevelById(1);
        const int exp = row != nullptr ? row->getIntData("exp") : 0;
        // Goodwill counts within the current level. With `exp` 100 and goodwill 90, a gain of 5
        // makes 95; a gain of 25 raises the level and carries 15 over. Reaching 100 exactly also
        // raises the level and leaves 0.
        if (hero->goodWill + gain < exp) {
            hero->goodWill += gain;
        } else {
            hero->goodWill = hero->goodWill + gain - exp;
            ++hero->level;
        }
        ++mSendCount;
        --gift->amount;
        setHerofavour();
        updataGiftListItemById();
    }
    // Tested after the deduction, so the tick that spends the last gift also stops the timer. A
    // hold that starts with none left gets the same tip without counting anything.
    if (gift->amount < 1) {
        tip(kTextNoGifts);
        unschedule(kCountKey);
    }
}

void LoveLayer::onGiftBuyBtn(engine::ui::Widget::TouchEventType type, int giftId, int index) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    const LOVE_GIFT_INFO* gift = giftOf(giftId);
    if (gift == nullptr) return;
    // The dialog hands back only a count, so the gift's id is kept here for onGiftBuy, and the
    // cell's index for the redraw in onGiftBought.
    mBuyGiftId = giftId;
    mGiftIndex = index;
    if (GeneralBuy* dialog = GeneralBuy::create(gift->resCount, gift->price, [this](int count) { onGiftBuy(count); }))
        addChild(dialog, 1);
}

void LoveLayer::onGiftBuy(int count) {
    // Kept beyond the request because onGiftBought names the count in its tip and reports it to
    // TalkingData.
    mBuyGiftCount = count;
    LoveController::buyGift(mBuyGiftId, mBuyGiftCount);
}

// Handles one queued gain per call: the hero comments on the kind of gift, then the total floats
// up over the panel.
void LoveLayer::setAddlove() {
    std::vector<int>& queue = *LoveModel::getInstance()->getGoodWillAddVec();
    if (queue.empty()) return;
    const int total = queue.front();
    // A reply that comes after a new press began has no count to share the gain by.
    if (mSendCount > 0) {
        // The queue holds a total for the whole send, so the kind of gift is recovered by
        // division: 60 for 3 gifts is 20 each, which is matched against the gains stored by
        // getGiftToHeroGoodWill. If two kinds share a value, the first test that fits decides.
        const int perGift = total / mSendCount;
        if (perGift == mBadGiftGain) {
            setHeroRandSay("giftAnswer3");
        } else if (perGift == mOrdinaryGiftGain) {
            setHeroRandSay("giftAnswer2");
        } else if (perGift == mGoodGiftGain) {
            setHeroRandSay("giftAnswer1");
        }
    }
    queue.erase(queue.begin());
    // The float doesn't depend on a saying having been found. The null icon keeps the layout's own
    // picture.
    if (mUi.giftPanel != nullptr) lovegains::floatGain(mUi.giftPanel, 0, "+" + std::to_string(total), nullptr, nullptr);
}

// Extra rewards come first and the level-up prize follows once their pop-up is closed, so the two
// don't overlap. With no extra rewards the prize is tried straight away.
void LoveLayer::showPopReward() {
    std::vector<SEND_GIFT_REWARD>& extra = *LoveModel::getInstance()->getExtraReward();
    if (extra.empty()) return setUpGradePrize();
    std::vector<PopRewardItem*> items;
    for (const SEND_GIFT_REWARD& reward : extra)
        items.push_back(new PopRewardItem_Tool(reward.patchItemId, reward.patchAmount));
    // Emptied once the items are built, so the next call doesn't show the same rewards again.
    extra.clear();
    // The pop-up's callback may run after the layer has left the scene. The shared pointer owns
    // this one retain and gives it back when the last copy of the callback goes, so the layer
    // stays valid until then.
    retain();
    std::shared_ptr<LoveLayer> kept(this, [](LoveLayer* layer) { layer->release(); });
    PopReward::show(items, [kept](engine::Ref*, PopRewardEventType type) {
        // Being alive isn't enough: a layer without a parent has been taken off the screen and
        // must not open a prize.
        if (type == POP_REWARD_CLOSE && kept->getParent() != nullptr) kept->setUpGradePrize();
    });
}

void LoveLayer::setUpGradePrize() {
    const LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    // Null here means that the level hasn't risen since `oldLevel` was noted, and then neither the
    // hero list nor the attributes are refreshed.
    LoveGoodWillPrize* prize = lovegains::upgradePrize(*hero);
    if (prize == nullptr) return;
    addChild(prize, 1);
    LoveController::getHeroListInfo();
    initHeroAttribute();
}

// The guide step and the greeting wait until the bubble has arrived, 0.4 seconds later, at the
// same time as the board. Without a bubble neither of them happens.
void LoveLayer::enterGift() {
    if (mUi.giftBoard != nullptr) mUi.giftBoard->runAction(engine::MoveTo::create(0.4f, mUi.giftBoardPos));
    if (mUi.talkBubble == nullptr) return;
    mUi.talkBubble->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.4f, mUi.talkBubblePos), engine::CallFunc::create([this] {
                                     GuideManager::getInstance()->startGuide(kGuideGift);
                                     // Read as named; a table without it says nothing.
                                     setHeroRandSay("giftAnswer");
                                 })));
}

void LoveLayer::exitGift() {
    if (mUi.giftBoard != nullptr) {
        mUi.giftBoard->runAction(
            engine::MoveTo::create(0.2f, engine::Vec2(offRightEdge(mUi.giftBoard), mUi.giftBoardPos.y)));
    }
    // Collects what brings the main view back and is passed to dropTalkBubble, instead of running
    // at once beside the board's slide.
    const auto back = [this] {
        mBackEnabled = true;
        // MoveBy is relative, so this must stay the exact opposite of the -125 in initGiftList;
        // otherwise the hero would drift a little further with each visit.
        if (mUi.heroImg != nullptr) mUi.heroImg->runAction(engine::MoveBy::create(0.2f, engine::Vec2(125, 0)));
        for (engine::Node* node :
             std::initializer_list<engine::Node*>{mUi.attributePanel, mUi.giftBtn, mUi.playBtn, mUi.drinkBtn}) {
            if (node != nullptr) node->setVisible(true);
        }
        if (mUi.giftPanel != nullptr) mUi.giftPanel->setVisible(false);
        raiseTalkBubble();
        setHeroRandSay("opening");
    };
    dropTalkBubble(back);
}

// Relies on the gift id, cell index and count left by onGiftBuyBtn and onGiftBuy, since it gets no
// arguments that say what was bought.
void LoveLayer::onGiftBought() {
    updataGiftListItemById();
    const RowData* tool =
        rowOrLog(DataManager::getInstance()->searchToolById(mBuyGiftId), "affection screen", DATA_TOOL, mBuyGiftId);
    // A missing tool row leaves the name empty, and the tip and the purchase report still go out.
    const std::string name = tool != nullptr ? tool->getStringData("itemName") : "";
    DataManager* tables = DataManager::getInstance();
    CustomTips::showUtf8(tables->searchCommonTexdtById(kTextBought) + std::to_string(mBuyGiftCount) +
                             tables->searchCommonTexdtById(kTextBoughtOf) + name,
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(84, 255, 38));
    // The price is looked up afresh by id and falls back to 0 if the store no longer lists the
    // gift. It is passed beside the count, not multiplied by it.
    const LOVE_GIFT_INFO* gift = giftOf(mBuyGiftId);
    TalkingData::onPurchase(name, mBuyGiftCount, gift != nullptr ? static_cast<double>(gift->price) : 0.0);
}
