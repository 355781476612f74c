/*
 * Shows the gift mall: one tab for each package list and a row of cards for the chosen tab. init
 * binds the layout and parks both panels off screen; after entering, the layer asks for the lists,
 * and the model's notice brings them to updateSelf, which keeps a sorted copy in mLists. Tabs,
 * cards, countdowns and purchase counts all work on that copy. A buy touch passes the gold check
 * and goes to the controller; the purchase notice comes back to updateSelf, which shows the
 * rewards and redraws the cards.
 */
#include "GiftMall/Screens/GiftMallLayer.h"

#include "GiftMall/GiftMallController.h"
#include "GiftMall/Screens/GiftMallItemTipInfo.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardKind.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

// Scheduling and unscheduling must use the same key, or the callback would not be found again.
constexpr const char* kNextFrameKey = "GiftMallLayer::updateNextFram";
constexpr int kTipZOrder = 999;
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kTabColour(234, 193, 113);
const engine::Color3B kTabStroke(119, 0, 0);
const engine::Color3B kChosenColour(240, 245, 100);
const engine::Color3B kChosenStroke(154, 9, 9);
const engine::Color3B kCountColour(255, 253, 245);
const engine::Color3B kCountStroke(133, 26, 18);
const engine::Color3B kTimeColour(45, 247, 97);
const engine::Color3B kTipsStroke(172, 3, 3);

void useSystemFont(engine::ui::Text* text) {
    if (text) text->setFontName(SystemUtils::getFontFileName());
}

void setCaption(engine::ui::Text* caption, const engine::Color3B& colour, const engine::Color3B& stroke) {
    if (caption == nullptr) return;
    caption->setTextColor(engine::Color4B(colour, 255));
    setTextAddStroke(caption, stroke, 2);
}

// A negative number of seconds is shown as zero.
void showCountdown(engine::ui::Text* label, int seconds) {
    if (label == nullptr) return;
    label->setFontSize(25);
    label->setTextColor(engine::Color4B(kTimeColour, 255));
    label->setString(StringFormat::convertSecToFormatTime(std::max(seconds, 0)));
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The flag that lets the come-back and online-time packages into the mall.
bool hiddenByPopFlag(const GIFTMALL_INFO_ITEM& package) {
    // A package whose buy status is not 0 skips the flag test.
    if (package.packageBuyStatu != 0) return false;
    const char* key = package.refTyp == GIFTMALL_POP_COME_BACK ? "ComeBackMainSecene_GiftPop"
                      : package.refTyp == GIFTMALL_POP_ONLINE  ? "UserLoginTime_giftPop"
                                                               : nullptr;
    // Other pop kinds have no key and are not hidden here. A flag that was never stored reads as
    // false, so its packages stay out until it is set.
    return key != nullptr && !engine::UserDefault::getInstance()->getBoolForKey(key, false);
}

// A card needs at least one second left and a purchase left: with a limit of 3, a package bought
// twice is shown and one bought three times is not. A limit of 0 hides the package.
bool shownOnPanel(const GIFTMALL_INFO_ITEM& package) {
    return !hiddenByPopFlag(package) && package.shengyuTime >= 1 && package.buyCount < package.limitNum;
}

}  // namespace

GiftMallLayer* GiftMallLayer::create() { return engine::createInitialised(new GiftMallLayer()); }

GiftMallLayer::~GiftMallLayer() {
    // The clock is given this layer's address in updateSelf, so the layer must be taken off before
    // it is gone. The clock may not exist at this point, hence the test.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

bool GiftMallLayer::init() {
    if (!engine::Layer::init()) return false;
    mObservation.emplace(this);
    initUi();
    // Must follow initUi, which records the resting positions that setAllPnlOut relies on.
    setAllPnlOut();
    return true;
}

void GiftMallLayer::initUi() {
    mUi.root = ScreenFrame("GiftMallLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(kHeadInfoKind, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headIn("ProActivity")
                   .addTo(this);
    // Without a root no widget is bound, which is why the methods below test the widgets they use.
    if (mUi.root == nullptr) return;
    bindWidgets(mUi.root, {
                              {"Img_di", &mUi.imgDi},
                              {"Op_ListView", &mUi.opListView},
                              {"Img_Up", &mUi.imgUp},
                              {"Img_Down", &mUi.imgDown},
                              {"Pnl_Purchase", &mUi.pnlPurchase},
                              {"Img_Title", &mUi.imgTitle},
                              {"Lab_GiftTitle", &mUi.labGiftTitle},
                              {"Lab_Time", &mUi.labTime, useSystemFont},
                              {"Lab_reset", &mUi.labReset, useSystemFont},
                              {"Lab_Tips", &mUi.labTips, useSystemFont},
                              {"Scroll_item", &mUi.scrollItem},
                              {"Img_item1", &mUi.imgItem1},
                          });
    // The layout's own positions are kept before anything moves; setAllPnlIn slides the panels
    // back to them.
    if (mUi.imgDi) mDiPosition = mUi.imgDi->getPosition();
    if (mUi.pnlPurchase) mPurchasePosition = mUi.pnlPurchase->getPosition();
    setShown(mUi.imgUp, true);
    setShown(mUi.imgDown, true);
    if (mUi.labReset) setTextAddStroke(mUi.labReset, kBlack, 2);
    for (engine::ui::Text* text : {mUi.labGiftTitle, mUi.labTime, mUi.labTips}) {
        if (text) text->setString("");
    }
    if (mUi.opListView) {
        mUi.opListView->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType type) {
            if (type == engine::ui::ScrollView::EventType::SCROLLING) {
                // Remembers how far the tabs are scrolled, so that onEnter can put them back when
                // the layer is entered again.
                mSavedTabPosition = mUi.opListView->getInnerContainerPosition();
            }
        });
    }
}

void GiftMallLayer::setAllPnlOut() {
    // For a panel anchored at its centre this puts the right edge on the screen's left border: a
    // width of 200 gives x = -100.
    if (mUi.imgDi) mUi.imgDi->setPosition(engine::Vec2(-mUi.imgDi->getContentSize().width / 2, mDiPosition.y));
    if (mUi.pnlPurchase) {
        // The purchase panel moves right by a full screen width, so x = 600 on a screen 960 wide
        // becomes 1560, beyond the right border.
        const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
        mUi.pnlPurchase->setPosition(engine::Vec2(mPurchasePosition.x + visibleWidth, mPurchasePosition.y));
    }
}

void GiftMallLayer::setAllPnlIn() {
    if (mUi.imgDi) mUi.imgDi->runAction(engine::MoveTo::create(0.15f, mDiPosition));
    // The purchase panel stays outside while no tab is chosen, since it would have nothing to
    // show.
    if (mSelectionState == 1 && mUi.pnlPurchase) mUi.pnlPurchase->runAction(engine::MoveTo::create(0.15f, mPurchasePosition));
}

void GiftMallLayer::onEnter() {
    engine::Layer::onEnter();
    // The request waits for the scheduler instead of going out while the layer is being entered.
    // It is made at each entry, so returning to the layer renews the lists.
    scheduleOnce([this](float dt) { updateNextFram(dt); }, 0.0f, kNextFrameKey);
    // At the first entry there are no tabs yet and no position to restore.
    if (mUi.opListView && !mUi.opListView->getItems().empty()) {
        mUi.opListView->setInnerContainerPosition(mSavedTabPosition);
    }
}

void GiftMallLayer::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIProActivity");
    engine::Layer::onExit();
}

void GiftMallLayer::updateNextFram(float) {
    unschedule(kNextFrameKey);
    GiftMallController::getGiftMallList();
}

void GiftMallLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // Only a touch that ends on the button leaves the screen; a cancelled one has just played the
    // sound.
    if (type == TouchType::ENDED) routes::mainCity.replace();
}

void GiftMallLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    GiftMallModel* model = GiftMallModel::getInstance();
    if (change->id == GIFTMALL_EVENT_LIST) {
        mLists = model->getGiftMallList();
        // Sorting comes before the tabs are built, because the first list becomes the chosen one:
        // ids 3, 1, 2 open with list 1. Lists with equal ids keep their reply order.
        std::stable_sort(mLists.begin(), mLists.end(),
                         [](const GIFTMALL_SORT_ITEM& a, const GIFTMALL_SORT_ITEM& b) { return a.id < b.id; });
        setOperatListView(true);
        // The end stamp follows the package with the most time left: with 60 and 300 seconds at
        // server time 1000 it is 1300. If no package has time left, the stamp is 0.
        int longest = 0;
        for (const GIFTMALL_SORT_ITEM& list : mLists) {
            for (const GIFTMALL_INFO_ITEM& package : list.packages) longest = std::max(longest, package.shengyuTime);
        }
        LocalTimer* clock = LocalTimer::getInstance();
        clock->addLocalTimerListener(this);
        setEndTimeStamp(longest > 0 ? clock->getCurServerTime() + longest : 0);
    } else if (change->id == GIFTMALL_EVENT_BUY) {
        showPopReward();
        // The purchase is counted in the layer's own copy, without asking for the lists again.
        // Only the first package with the bought id goes up by one, and the redraw then drops its
        // card if the limit is reached: with a limit of 1, the count goes from 0 to 1 and the card
        // disappears.
        const int bought = model->getCurGiftPackageId();
        bool counted = false;
        for (GIFTMALL_SORT_ITEM& list : mLists) {
            for (GIFTMALL_INFO_ITEM& package : list.packages) {
                if (counted || package.id != bought) continue;
                ++package.buyCount;
                counted = true;
            }
        }
        updateLimitBuyInfo();
    }
}

// The tabs are built once per layer, at the first list reply.
void GiftMallLayer::setOperatListView(bool slideIn) {
    // The state stays 0 while the lists are empty, so a later reply can still build the tabs. Once
    // they exist, a new reply ends here: mLists is already renewed, and the cards follow at the
    // next tab change or purchase.
    if (mSelectionState != 0 || mUi.opListView == nullptr) return;
    if (!mLists.empty()) {
        mSelectedListId = mLists.front().id;
        mSelectionState = 1;
    }
    mUi.opListView->removeAllItems();
    for (const GIFTMALL_SORT_ITEM& list : mLists) {
        engine::ui::Widget* tab = ScreenFrame::load("GiftMallLayer", kTabLayoutFile);
        if (tab == nullptr) continue;
        tab->setTag(list.id);
        auto* box = Helper::seekWidgetByName<engine::ui::CheckBox>(tab, "proItme");
        auto* caption = Helper::seekWidgetByName<engine::ui::Text>(tab, "name");
        if (caption) {
            useSystemFont(caption);
            caption->setString(list.tips);
            setCaption(caption, kTabColour, kTabStroke);
        }
        if (box) {
            // The listener keeps the id and not a reference to the list, because mLists is
            // replaced by the next list reply while the tab lives on.
            const int listId = list.id;
            box->addEventListener([this, box, listId](engine::Ref*, engine::ui::CheckBox::EventType type) {
                if (type == engine::ui::CheckBox::EventType::SELECTED) onTabSelected(box, listId);
            });
            // The first tab built starts as the chosen one and takes no touch, the same state that
            // onTabSelected gives a tab.
            if (mFirstBuild) {
                mFirstBuild = false;
                box->setSelected(true);
                box->setTouchEnabled(false);
                setCaption(caption, kChosenColour, kChosenStroke);
            }
        }
        mUi.opListView->pushBackCustomItem(tab);
    }
    if (slideIn) setAllPnlIn();
    // Needs mSelectedListId, which was set above from the first list; with no lists there is no
    // panel to fill.
    if (mSelectionState == 1) updateLimitBuyInfo();
    mUi.opListView->refreshView();
    mUi.opListView->scrollToTop(0.01f, false);
}

void GiftMallLayer::onTabSelected(engine::ui::CheckBox* box, int listId) {
    mSelectedListId = listId;
    SoundUtils::playSoundEffect("dianji");
    // The chosen box takes no touch, since another one would clear its mark. The loop below opens
    // the others again and clears theirs, so the boxes act like radio buttons with one marked at a
    // time.
    box->setTouchEnabled(false);
    for (engine::ui::Widget* tab : mUi.opListView->getItems()) {
        auto* other = Helper::seekWidgetByName<engine::ui::CheckBox>(tab, "proItme");
        auto* caption = Helper::seekWidgetByName<engine::ui::Text>(tab, "name");
        if (other == box) {
            setCaption(caption, kChosenColour, kChosenStroke);
            continue;
        }
        if (other) {
            other->setTouchEnabled(true);
            other->setSelected(false);
        }
        setCaption(caption, kTabColour, kTabStroke);
    }
    updateLimitBuyInfo();
}

// The result points into mLists, so it must not be kept beyond the next list reply. An unknown id
// gives null.
const GIFTMALL_SORT_ITEM* GiftMallLayer::searchGiftMallItemById(int listId) const {
    for (const GIFTMALL_SORT_ITEM& list : mLists) {
        if (list.id == listId) return &list;
    }
    return nullptr;
}

engine::ui::Widget* GiftMallLayer::findCard(int packageId) const {
    if (mUi.scrollItem == nullptr) return nullptr;
    for (engine::Node* child : mUi.scrollItem->getInnerContainer()->getChildren()) {
        auto* card = dynamic_cast<engine::ui::Widget*>(child);
        // The visibility test matters: the hidden template card still carries the tag of the last
        // package it showed, and would otherwise be found in its place.
        if (card && card->isVisible() && card->getTag() == packageId) return card;
    }
    return nullptr;
}

// A list the copy no longer holds leaves the panel empty.
void GiftMallLayer::updateLimitBuyInfo() {
    if (mUi.pnlPurchase == nullptr || mUi.scrollItem == nullptr || mUi.imgItem1 == nullptr) return;
    mUi.pnlPurchase->setVisible(true);
    const GIFTMALL_SORT_ITEM* list = searchGiftMallItemById(mSelectedListId);
    if (mUi.labGiftTitle) {
        useSystemFont(mUi.labGiftTitle);
        mUi.labGiftTitle->setFontSize(45);
        mUi.labGiftTitle->setTextColor(engine::Color4B(kChosenColour, 255));
        setTextOutlined(mUi.labGiftTitle, list ? list->tips : "", kChosenStroke, 1);
    }
    if (mUi.imgTitle) mUi.imgTitle->loadTexture("Image/UIProActivity/Image/img_di5.png");
    setTextOutlined(mUi.labTips, list ? list->actInfo : "", kTipsStroke, 2);

    const engine::Size view = mUi.scrollItem->getContentSize();
    // The distance from one card's position to the next: the card's width and the gap.
    const float step = mUi.imgItem1->getContentSize().width + kCardGap;
    const size_t count = list ? list->packages.size() : 0;
    // Up to three packages keep the view's own width, so there is nothing to scroll. With five
    // packages and a step of 200 the container becomes 1000 wide.
    mUi.scrollItem->setInnerContainerSize(
        engine::Size(count <= 3 ? view.width : step * static_cast<float>(count), view.height));

    engine::ui::Layout* inner = mUi.scrollItem->getInnerContainer();
    // The old cards are collected first, because removing a child while walking the children would
    // change the list under the loop. The template is spared: it serves as the first card and as
    // the source of the clones.
    std::vector<engine::Node*> stale;
    for (engine::Node* child : inner->getChildren()) {
        if (child != mUi.imgItem1) stale.push_back(child);
    }
    for (engine::Node* child : stale) child->removeFromParent();
    mUi.imgItem1->setVisible(false);
    if (list == nullptr) return;

    const engine::Vec2 first = mUi.imgItem1->getPosition();
    // Counts the cards drawn, not the packages passed, so that a skipped package leaves no gap: if
    // the first of three is skipped, the second takes the template's place and the third stands
    // one step to its right.
    int shown = 0;
    for (const GIFTMALL_INFO_ITEM& package : list->packages) {
        if (!shownOnPanel(package)) continue;
        engine::ui::Widget* card = mUi.imgItem1;
        if (shown > 0) {
            // The template has already been filled for the first card, so the clone may carry that
            // card's contents; fillCard then writes this package's own.
            card = mUi.imgItem1->clone();
            card->setPosition(engine::Vec2(first.x + step * static_cast<float>(shown), first.y));
            inner->addChild(card);
        }
        // The tag is what lets findCard match a card to its package at each clock tick.
        card->setTag(package.id);
        card->setVisible(true);
        fillCard(card, package);
        ++shown;
    }
}

// Works on a fresh clone as well as on the reused template, so what an earlier package could have
// left behind has to be set again or removed here.
void GiftMallLayer::fillCard(engine::ui::Widget* card, const GIFTMALL_INFO_ITEM& package) {
    const auto text = [card](const char* name) { return Helper::seekWidgetByName<engine::ui::Text>(card, name); };
    engine::ui::Text* labNum = text("Lab_Num");
    engine::ui::Text* labBuyNum = text("Lab_buyNum");
    engine::ui::Text* labName = text("Lab_ItemName");
    engine::ui::Text* labOldPrice = text("Lab_OldPrice");
    engine::ui::Text* labNewPrice = text("Lab_NewPrice");
    for (engine::ui::Text* label : {labNum, labBuyNum, labName, labOldPrice, labNewPrice}) useSystemFont(label);
    if (labBuyNum) {
        labBuyNum->setTextColor(engine::Color4B(kCountColour, 255));
        // Shows the purchases still open: a limit of 5 with 2 bought gives 3.
        setTextOutlined(labBuyNum, std::to_string(package.limitNum - package.buyCount), kCountStroke, 2);
    }
    setTextOutlined(labName, package.tips, kBlack, 2);
    if (labOldPrice) {
        labOldPrice->setVisible(false);
        setTextAddStroke(labOldPrice, kBlack, 2);
    }
    setTextOutlined(labNewPrice, package.price, kBlack, 2);
    if (labNum) setTextAddStroke(labNum, kCountStroke, 2);
    showCountdown(text("Lab_daojishi"), package.shengyuTime);
    auto* buy = Helper::seekWidgetByName<engine::ui::Widget>(card, "Btn_Buy");
    setShown(buy, true);
    setShown(Helper::seekWidgetByName<engine::ui::Widget>(card, "Img_SellOut"), false);

    auto* prizePanel = Helper::seekWidgetByName<engine::ui::Widget>(card, "Pnl_Item");
    if (prizePanel) {
        // Removes the icon left by the template's former package or copied by the clone; without
        // this, icons would pile up.
        prizePanel->removeAllChildren();
        // A package without prizes shows an empty frame.
        if (!package.prizes.empty()) {
            // Only the first prize gets an icon; touching the panel opens a tip with the package's
            // reward text.
            const GIFTMALL_PRIZE_ITEM& prize = package.prizes.front();
            if (UIToolHeader* icon = UIToolHeader::create(prize.itemId)) {
                icon->setNumEx(prize.count, engine::Color3B(255, 255, 255));
                icon->showLightEff();
                icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                const engine::Size size = prizePanel->getContentSize();
                icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                // The panel around the icon answers the touch with the package's tip, so the
                // icon's own tip is switched off.
                icon->setTipsEnabled(false);
                prizePanel->addChild(icon);
            }
        }
        prizePanel->setTouchEnabled(true);
        // The handler holds its own copy of the package, so it stays valid when mLists is
        // replaced. The time and count in that copy are those of the moment the card was filled;
        // the tip uses only the texts.
        prizePanel->addTouchEventListener([this, package](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) onPrizeTouch(package);
        });
    }
    if (buy) {
        buy->addTouchEventListener([this, package](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) onBuy(package);
        });
    }
}

void GiftMallLayer::onPrizeTouch(const GIFTMALL_INFO_ITEM& package) {
    SoundUtils::playSoundEffect("dianji");
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    GiftMallItemTipInfo* tip = GiftMallItemTipInfo::create(package.tips, package.reward);
    if (running && tip) running->addChild(tip, kTipZOrder);
}

void GiftMallLayer::onBuy(const GIFTMALL_INFO_ITEM& package) {
    SoundUtils::playSoundEffect("dianji");
    const MainParam* player = MainModel::getInstance()->getMainParam();
    // The price is a text, compared by its leading number: at a price of "30", 30 gold is enough
    // and 29 opens the gold tip. Missing player data counts as too little gold.
    if (player == nullptr || player->gold < leading::toInt(package.price.c_str())) {
        if (CustomGoldTips* tips = CustomGoldTips::create()) addChild(tips);
        return;
    }
    // Nothing is counted yet; the count goes up in updateSelf when the purchase notice arrives.
    GiftMallController::buyGiftById(package.id);
}

// Counts down the packages of all lists, not just the chosen one, so that a tab opened later
// starts with the right time. A package that runs out keeps its card until the next redraw,
// because only the label is changed here.
void GiftMallLayer::timeTick(int seconds) {
    for (GIFTMALL_SORT_ITEM& list : mLists) {
        for (GIFTMALL_INFO_ITEM& package : list.packages) {
            // Keeps the subtraction from going below zero: with a step of 1, a package at 1 goes
            // to 0 and then stays there.
            if (package.shengyuTime < seconds) continue;
            package.shengyuTime -= seconds;
            // Only the chosen list has cards on the panel, so there is no label to look for in the
            // others.
            if (list.id != mSelectedListId) continue;
            if (engine::ui::Widget* card = findCard(package.id)) {
                showCountdown(Helper::seekWidgetByName<engine::ui::Text>(card, "Lab_daojishi"), package.shengyuTime);
            }
        }
    }
}

void GiftMallLayer::showPopReward() {
    std::vector<PopRewardItem*> entries;
    for (const CHABGE_PRIZE_ITEM& reward : GiftMallModel::getInstance()->getRewardShow()) {
        entries.push_back(popRewardItemOfKind(reward.id, reward.amount));
    }
    PopReward::show(entries, [](engine::Ref*, PopRewardEventType event) {
        // The new heroes wait until the reward window closes, so the two do not cover each other.
        if (event == POP_REWARD_CLOSE) showGiftMallGetCard();
    });
}

// Shows the heroes one at a time by passing itself to each card as the callback. With heroes 7 and
// 9, the first call takes 7 and leaves 9, the callback takes 9, and the next call finds the list
// empty and ends the chain.
void showGiftMallGetCard() {
    // The reference to the model's own list is needed: erasing from a copy would bring up the same
    // hero again at each callback.
    std::vector<int>& heroes = GiftMallModel::getInstance()->getPetIdList();
    if (heroes.empty()) return;
    const int heroId = heroes.front();
    heroes.erase(heroes.begin());
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    LayerGetCard* card = LayerGetCard::create(heroId, false, 1, showGiftMallGetCard);
    if (card && running) running->addChild(card);
}
