/*
 * Prices the draw cards, checks and sends draws, and plays their results. The same rule runs
 * through the prices and the payment check: a free single draw comes first, then tickets, then
 * currency, so what a card shows matches what checkDraw will choose. A coin or gold result goes to
 * mReveal and refreshes the free flags and then the prices, in that order, because the price
 * methods read those flags. A mystery result is played here instead, one timed sequence per icon,
 * and the first icon also starts the seal animation that ends the busy state. The card flip at the
 * end works in two halves, with the sides exchanged between them.
 */
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "SDK/TalkingData.h"
#include "TakeCardModule/Screens/LayerTakeCard.h"
#include "TakeCardModule/TakeCardController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kTipColour(249, 238, 130);
constexpr int kHeroItemType = 4;
// Rows of the tool system table, not ticket ids: the row's "value" gives the id that tickets()
// looks up among the owned tools.
constexpr int kCoinTicketRow = 10063;
constexpr int kGoldTicketRow = 10062;
constexpr int kFreeText = 20125;
constexpr const char* kSealArmature = "Ani_shenmifengyin";
// Icon number i starts after i * 0.15 seconds and becomes visible 0.35 seconds later: the first at
// 0.35 seconds, the seventh at 0.9 + 0.35 = 1.25 seconds.
constexpr float kItemStepSeconds = 0.15f;
constexpr float kItemShowSeconds = 0.35f;

// Accepts null, so callers can pass widgets that the layout may lack.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(engine::ui::Text* text, const std::string& value) {
    if (text) text->setString(value);
}

// The first number is not capped: 12 tickets for a ten draw read "(12/10)".
std::string share(int count, int of) { return "(" + std::to_string(count) + "/" + std::to_string(of) + ")"; }

// A missing table row and a ticket the player does not own both count as 0, which makes the
// callers fall back to currency.
int tickets(int row) {
    const RowData* system =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "LayerTakeCard", DATA_TOOL_SYSTEM, row);
    if (system == nullptr) return 0;
    const tagTOOL_INFO* owned = ToolModel::getInstance()->GetToolInfoBytemplateId(system->getIntData("value"));
    return owned ? owned->stack : 0;
}

RowData* itemRow(int id) { return DataManager::getInstance()->searchToolById(id); }

// A missing row counts as not a hero, so the result of a failed lookup can be passed straight in.
bool isHero(const RowData* row) { return row && row->getIntData("itemTyp") == kHeroItemType; }

// Currency shown means the ticket hidden, and the reverse.
void showCurrency(const TakeCardPrice& group, bool currency, const std::string& text) {
    setShown(group.currencyIcon, currency);
    setShown(group.ticketIcon, !currency);
    setText(group.text, text);
}

void showTip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, kTipColour);
}

void showGoldShort() {
    if (CustomGoldTips* tips = CustomGoldTips::create())
        engine::Director::getInstance()->getRunningScene()->addChild(tips);
}

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

}  // namespace

// Fills the front price and both back prices of one face. With 3 tickets and no free draw the
// front reads "x 3", the single draw "(3/1)", and the ten draw still shows tenCost, since 3 is
// below 10. With 12 tickets the ten draw changes to "(12/10)". With none, both single prices show
// onceCost.
void LayerTakeCard::setCardPrices(TakeCardFace& face, bool freeNow, int onceCost, int tenCost, int owned, bool coin) {
    if (freeNow) {
        setShown(face.countdownImage, false);
        setShown(face.countImage, true);
        // The coin face is left out because setRewardText writes its real count of free draws
        // there.
        if (!coin) setText(face.countText, share(1, 1));
        showCurrency(face.cost, true, commonText(kFreeText));
        showCurrency(face.once, true, commonText(kFreeText));
    } else {
        // A coin countdown makes sense only while a free draw is left to wait for; with freecount
        // at 0 the count picture is shown instead. Gold has no such count here, so it shows the
        // countdown whenever its draw is not free.
        const bool counting = !coin || TakeCardModel::getInstance()->getTakeCardInfo()->coin.freecount >= 1;
        setShown(face.countdownImage, counting);
        setShown(face.countImage, !counting);
        if (owned <= 0) {
            showCurrency(face.cost, true, std::to_string(onceCost));
            showCurrency(face.once, true, std::to_string(onceCost));
        } else {
            showCurrency(face.cost, false, "x " + std::to_string(owned));
            showCurrency(face.once, false, share(owned, 1));
        }
    }
    // Set apart from the free case because a free draw covers a single card: the ten draw costs
    // tickets or currency even then.
    if (owned < 10) {
        showCurrency(face.ten, true, std::to_string(tenCost));
    } else {
        showCurrency(face.ten, false, share(owned, 10));
    }
}

void LayerTakeCard::setTakeCardInfo() {
    // The mark is visible for as long as getFirstGet() is false.
    setShown(mUi.gold.firstDrawMark, !TakeCardModel::getInstance()->getFirstGet());
    setCardPrices(mUi.coin, mCoinFreeNow, mCoinOnceCost, mCoinTenCost, tickets(kCoinTicketRow), true);
    setCardPrices(mUi.gold, mGoldFreeNow, mGoldOnceCost, mGoldTenCost, tickets(kGoldTicketRow), false);
}

// Switches the icons and counts of the "again" buttons; the price texts are not touched here. For
// each button the icon and the ticket count exclude each other.
void LayerTakeCard::setAgainPrices(const TakeCardAgainPrice& group, bool freeNow, int owned, bool gold) {
    const auto count = [](engine::ui::Text* text, const std::string& value, bool stroke) {
        if (text == nullptr) return;
        // An earlier call may have hidden the text when tickets were short, so it is shown again
        // before it is filled.
        text->setVisible(true);
        if (stroke) {
            setTextOutlined(text, value, kBlack, 3);
        } else {
            setTextWithoutOutline(text, value);
        }
    };
    if (freeNow) {
        setShown(mUi.nowFreeImage, true);
        setShown(group.onceIcon, false);
        setShown(group.onceCount, false);
    } else {
        setShown(mUi.nowFreeImage, false);
        setShown(group.onceIcon, owned <= 0);
        if (owned <= 0) {
            setShown(group.onceCount, false);
        } else {
            count(group.onceCount, share(owned, 1), true);
        }
    }
    setShown(group.tenIcon, owned < 10);
    if (owned < 10) {
        setShown(group.tenCount, false);
    } else {
        // The count loses its outline in one case, a gold group whose single draw is free.
        count(group.tenCount, share(owned, 10), !(gold && freeNow));
    }
}

// Sets up the result view, and the parts of the draw card that depend on times, for the coin or
// the gold pool. Another type returns before anything is changed. Below 2 the "sure" pictures and
// view are shown, from 2 upwards the "buy" ones with a number.
void LayerTakeCard::setRewardText(const int& times, const TakeCardType& type) {
    const bool coin = type == TAKE_CARD_COIN;
    if (!coin && type != TAKE_CARD_GOLD) return;
    setShown(mUi.buyView, times >= 2);
    setShown(mUi.sureView, times < 2);
    setShown(mUi.resultCoin.panel, coin);
    setShown(mUi.resultGold.panel, !coin);
    if (coin) {
        setAgainPrices(mUi.resultCoin, mCoinFreeNow, tickets(kCoinTicketRow), false);
    } else {
        setAgainPrices(mUi.resultGold, mGoldFreeNow, tickets(kGoldTicketRow), true);
    }
    TakeCardFace& face = coin ? mUi.coin : mUi.gold;
    const TAKE_CARD_ITEM_INFO& pool = TakeCardModel::getInstance()->getTakeCardInfo()->coin;
    const std::string freeDraws = std::to_string(pool.freecount) + "/" + std::to_string(pool.freeLimit);
    if (times < 2) {
        setShown(face.buyImage, false);
        setShown(face.sureImage, true);
        if (coin) setText(face.countText, freeDraws);
        setShown(mUi.sureViewTip1, coin);
        setShown(mUi.sureViewTip2, !coin);
    } else {
        setShown(face.buyImage, true);
        setShown(face.sureImage, false);
        // The picture number is one less than times: a value of 4 loads the pictures ending in
        // "3.png". This branch starts at 2, so the smallest number is 1.
        const std::string step = std::to_string(times - 1) + ".png";
        if (face.backCountImage) face.backCountImage->loadTexture("Image/Icon/global/img_cishu1_" + step);
        if (mUi.buyViewCountImage) mUi.buyViewCountImage->loadTexture("Image/Icon/global/img_cishu2_" + step);
        // The same count appears in brackets here and without them in the "sure" case: "(2/5)"
        // against "2/5".
        if (coin) setText(face.countText, "(" + freeDraws + ")");
        setShown(mUi.buyViewTip1, coin);
        setShown(mUi.buyViewTip2, !coin);
    }
    setShown(mUi.buyViewSmall, coin);
    setShown(mUi.buyViewMiddle, !coin);
}

// The pay kind of a coin or gold draw, or false (with its pop-up) when it cannot be paid.
bool LayerTakeCard::checkDraw(int count, bool freeNow, int owned, int balance, const TAKE_CARD_ITEM_INFO& pool,
                              bool gold) {
    // Any count of 2 or more is checked at the price of ten, in tickets and in currency.
    const bool one = count < 2;
    // The order decides what is spent. A single draw that is free leaves the tickets alone, and
    // tickets are used before currency. They are not combined with it: a ten draw with 9 tickets
    // needs the full tencost.
    if (one && freeNow) {
        mPayKind = kPayFree;
    } else if (owned >= (one ? 1 : 10)) {
        mPayKind = kPayTicket;
    } else if (balance < (one ? pool.onecost : pool.tencost)) {
        // The pop-up follows the currency that is short: a tip for gold, the coin purchase layer
        // for coins.
        if (gold) {
            showGoldShort();
        } else if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_COIN)) {
            engine::Director::getInstance()->getRunningScene()->addChild(buy);
        }
        return false;
    } else {
        mPayKind = kPayCurrency;
    }
    return true;
}

// Sends mDrawKind, not a fixed coin value, so it has to be TAKE_CARD_COIN before this is called.
// The chosen pay kind is not part of the request call; it stays in mPayKind for the result.
void LayerTakeCard::takeCardCoin(int count) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (checkDraw(count, mCoinFreeNow, tickets(kCoinTicketRow), player->coin,
                  TakeCardModel::getInstance()->getTakeCardInfo()->coin, false))
        TakeCardController::onTakeCard(mDrawKind, count);
}

// As for coins, mDrawKind must already name the gold pool; the balance, the tickets and the free
// flag are the gold ones.
void LayerTakeCard::takeCardGold(int count) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (checkDraw(count, mGoldFreeNow, tickets(kGoldTicketRow), player->gold,
                  TakeCardModel::getInstance()->getTakeCardInfo()->gold, true))
        TakeCardController::onTakeCard(mDrawKind, count);
}

// The mystery pool knows neither free draws nor tickets, so it does without checkDraw. The tests
// run from expired time to VIP level to gold, and the first that fails shows its message and ends
// the call. A level or a balance exactly at the limit passes.
void LayerTakeCard::takeCardMystery() {
    const TAKE_CARD_ITEM_INFO& pool = TakeCardModel::getInstance()->getTakeCardInfo()->mystery;
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (mMysteryTimeUp) {
        showTip(commonText(20338));
        return;
    }
    if (player->vipLevel < pool.vipLimit) {
        showTip(commonText(20337) + "VIP" + std::to_string(pool.vipLimit) + commonText(20338));
        return;
    }
    if (player->gold < pool.onecost) {
        showGoldShort();
        return;
    }
    mPayKind = kPayCurrency;
    TakeCardController::onTakeCard(mDrawKind, 1);
}

// The number of results tells a single draw from a ten draw; another number reports nothing.
void LayerTakeCard::reportGoldPurchase(size_t results) const {
    const TAKE_CARD_ITEM_INFO& gold = TakeCardModel::getInstance()->getTakeCardInfo()->gold;
    if (results == 1) {
        TalkingData::onPurchase("抽卡一次", 1, gold.onecost);
    } else if (results == 10) {
        TalkingData::onPurchase("抽卡十次", 1, gold.tencost);
    }
}

// Switches from the draw view to the result view and starts the reveal that fits mDrawKind. The
// mystery branch returns early, because the free flags, the "again" prices and the card prices
// below concern the coin and gold pools.
void LayerTakeCard::onTakeCardResult() {
    TakeCardModel* model = TakeCardModel::getInstance();
    const std::vector<tag_New_Card_INFO>& results = *model->gettakeCardResulHeros();
    mViewState = 1;
    // Slots may still be visible from the previous draw, and a single draw and a ten draw use
    // different ones, so they are cleared before a reveal starts.
    setShown(mUi.singleCard, false);
    for (engine::Node* slot : mUi.cardSlots) setShown(slot, false);
    for (engine::Node* slot : mUi.mysticItemPanels) setShown(slot, false);
    setShown(mUi.resultRoot, true);
    setShown(mUi.drawPanel, false);
    if (mDrawKind == TAKE_CARD_MYSTERY) {
        setShown(mUi.resultPanel, false);
        setShown(mUi.mysticPanel, true);
        startMsteryResultAnimation();
        if (!results.empty()) TalkingData::onPurchase("神秘封印抽卡一次", 1, model->getTakeCardInfo()->mystery.onecost);
        return;
    }
    setShown(mUi.resultPanel, true);
    setShown(mUi.mysticPanel, false);
    std::vector<RevealCard> cards;
    for (const tag_New_Card_INFO& card : results) cards.push_back({card.id, card.amount, card.count2});
    mReveal.startTakeCardResultAnimation(cards);
    const tag_TAKE_CARD_INFO& info = *model->getTakeCardInfo();
    if (mDrawKind == TAKE_CARD_COIN) {
        // A coin draw is free only when both hold: a free draw is left and its waiting time has
        // run out. The flag is set before setRewardText and setTakeCardInfo, which both read it.
        mCoinFreeNow = info.coin.freecount >= 1 && model->getcoinCardSeconds() == 0;
        setRewardText(info.coin.times, TAKE_CARD_COIN);
    } else {
        mGoldFreeNow = model->getgoldCardSeconds() == 0;
        setRewardText(info.gold.times, TAKE_CARD_GOLD);
        // Free and ticket draws spend no gold, so they are not reported as purchases.
        if (mPayKind == kPayCurrency) reportGoldPurchase(results.size());
    }
    setTakeCardInfo();
}

// Creates one hidden icon per record and gives each its own delayed sequence. The busy flag is
// raised first, and it is lowered here again if the first record yields no icon, since the seal
// belongs to that icon.
void LayerTakeCard::startMsteryResultAnimation() {
    mMysteryAnimating = true;
    for (engine::ui::Layout* slot : mUi.mysticItemPanels) {
        if (slot == nullptr) continue;
        slot->setVisible(true);
        // Removes the icons of the previous mystery draw, which would otherwise lie under the new
        // ones.
        slot->removeAllChildren();
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/Ani_shenmifengyin/Ani_shenmifengyin.ExportJson");
    // The first slot's size is used to centre the icon in every slot; without that slot the size
    // is default-constructed.
    const engine::Size size = mUi.mysticItemPanels[0] ? mUi.mysticItemPanels[0]->getContentSize() : engine::Size();
    const std::vector<tag_New_Card_INFO>& results = *TakeCardModel::getInstance()->gettakeCardResulHeros();
    const bool sevenItems = results.size() == 7;
    bool sealStarts = false;
    // One slot per record: records past the seventh are not shown.
    for (size_t i = 0; i < results.size() && i < mUi.mysticItemPanels.size(); ++i) {
        const tag_New_Card_INFO& record = results[i];
        const RowData* row = rowOrLog(itemRow(record.id), "LayerTakeCardDraws", DATA_TOOL, record.id);
        engine::ui::Layout* slot = mUi.mysticItemPanels[i];
        if (row == nullptr || slot == nullptr) continue;
        // A hero with count2 above 0 has been converted. Its icon then shows the item named by the
        // hero's "transNeed" with count2 as the number: a count2 of 20 gives that item with 20. An
        // unconverted hero keeps its own icon and gets -1.
        const bool converted = isHero(row) && record.count2 > 0;
        UIToolHeader* icon = UIToolHeader::create(converted ? row->getIntData("transNeed") : record.id);
        if (icon == nullptr) continue;
        if (isHero(row)) {
            icon->setNumEx(converted ? record.count2 : -1, kWhite);
        } else {
            icon->setNumEx(record.amount, kWhite);
        }
        // The seventh icon is drawn a fifth larger than the others.
        if (i == 6) icon->setScale(1.2f);
        // Hidden and without tips until its turn, so the player cannot see or open an item before
        // it is revealed.
        icon->setVisible(false);
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        icon->setTipsEnabled(false);
        icon->showLightEff();
        slot->addChild(icon);
        // Reached only when record 0 got its icon, because an unknown item or a missing slot has
        // already skipped the loop step.
        if (i == 0) sealStarts = true;
        playingOneItemAnimation(icon, static_cast<int>(i), record.id, sevenItems);
    }
    // Only the seal animation ends the busy state; without it nothing would.
    if (!sealStarts) mMysteryAnimating = false;
}

void LayerTakeCard::finishMysteryAnimation() { mMysteryAnimating = false; }

void LayerTakeCard::playingOneItemAnimation(UIToolHeader* icon, int index, int itemId, bool sevenItems) {
    const auto seal = [this, index, sevenItems] {
        // Every icon runs this step, but the seal plays once, with the first icon.
        if (index != 0) return;
        engine::Armature* armature = engine::Armature::create(kSealArmature);
        // A seal no file describes would never end, and nothing else frees the screen.
        if (armature == nullptr || armature->getAnimation()->getMovementCount() == 0 || mUi.mysticPanel == nullptr) {
            finishMysteryAnimation();
            return;
        }
        armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* self, engine::MovementEventType type, const std::string&) {
                // Other movement events leave the screen busy; it is freed when the movement
                // completes.
                if (type != engine::MovementEventType::COMPLETE) return;
                finishMysteryAnimation();
                self->removeFromParent();
            });
        armature->getAnimation()->play(sevenItems ? "Ani_TakeItems" : "Ani_TakeItems_6", -1, 0);
        const engine::Size size = mUi.mysticPanel->getContentSize();
        armature->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 25));
        // Order -1 places the seal behind siblings with order 0 or higher.
        mUi.mysticPanel->addChild(armature, -1);
    };
    const auto reveal = [this, icon, index, itemId] {
        icon->setVisible(true);
        icon->setTipsEnabled(true);
        // The results are read again from the model because this runs later than the call that
        // created it. The list could have changed by then, hence the index test below.
        const std::vector<tag_New_Card_INFO>& results = *TakeCardModel::getInstance()->gettakeCardResulHeros();
        // Items that are not heroes are finished once their icon is visible; the rest of the step
        // is for heroes.
        if (!isHero(itemRow(itemId)) || static_cast<size_t>(index) >= results.size()) return;
        const int count2 = results[index].count2;
        const bool converted = count2 > 0;
        // Stars belong to a hero's own icon; a converted hero is shown as another item, so it gets
        // none.
        if (!converted) {
            if (const RowData* hero = rowOrLog(DataManager::getInstance()->searchCharacterById(itemId), "LayerTakeCard",
                                               DATA_CHARACTER, itemId))
                icon->setStarsNum(hero->getIntData("stars"), EnumStarContain::INSIDE_BOTTOM);
        }
        if (LayerGetCard* show = LayerGetCard::create(itemId, converted, count2, nullptr))
            addChild(show, kHeroShowZOrder);
    };
    // The seal and the reveal delay start together after the icon's own wait. The sequence runs on
    // the icon, the same node that the reveal step shows.
    icon->runAction(engine::Sequence::create({
        engine::DelayTime::create(index * kItemStepSeconds),
        engine::Spawn::create({
            engine::CallFunc::create(seal),
            engine::Sequence::create({engine::DelayTime::create(kItemShowSeconds), engine::CallFunc::create(reveal)}),
        }),
    }));
}

// Plays the first half of a flip and schedules the second. A kind without a card, or a card that
// was not bound, does nothing.
void LayerTakeCard::animationCardRotation(int kind) {
    engine::Node* card = nullptr;
    if (kind == TAKE_CARD_COIN) {
        card = mUi.coin.cardImage;
    } else if (kind == TAKE_CARD_GOLD) {
        card = mUi.gold.cardImage;
    } else if (kind == TAKE_CARD_MYSTERY) {
        card = mUi.mysteryCard;
    }
    if (card == nullptr) return;
    // Also cancels the waiting callback of an earlier flip, which would otherwise change the side
    // in the middle of this one.
    card->stopAllActions();
    // The orbit runs alone, tagged, so its path can be read while it turns.
    engine::Action* orbit = engine::OrbitCamera::create(kFlipSeconds, 0.5f, 0.0f, 0.0f, 135.0f, 0.0f, 0.0f);
    orbit->setTag(kCardFlipTag);
    card->runAction(orbit);
    // A second action of the same length serves as the timer, so the second half begins as the
    // orbit ends.
    card->runAction(engine::Sequence::create({
        engine::DelayTime::create(kFlipSeconds),
        engine::CallFunc::create([this, card, kind] { animitionCardRotationCallFunND(card, kind); }),
    }));
}

// The first orbit turns the card from 0 to 135 degrees. Here the sides are exchanged and the
// second orbit starts at 315 and adds 45, ending at 360 with the card facing the player. The jump
// from 135 to 315 is half a turn, which keeps the new side from appearing mirrored.
void LayerTakeCard::animitionCardRotationCallFunND(engine::Node* node, int kind) {
    if (kind == TAKE_CARD_COIN || kind == TAKE_CARD_GOLD) {
        TakeCardFace& face = kind == TAKE_CARD_COIN ? mUi.coin : mUi.gold;
        // A front that is hidden comes back and the back goes, and the reverse. Without a front
        // widget this is false, so the back is shown. The mystery card has no sides to exchange
        // and just turns.
        const bool frontHidden = face.front && !face.front->isVisible();
        setShown(face.front, frontHidden);
        setShown(face.back, !frontHidden);
    }
    node->stopAllActions();
    engine::Action* orbit = engine::OrbitCamera::create(kFlipSeconds, 0.5f, 0.0f, 315.0f, 45.0f, 0.0f, 0.0f);
    orbit->setTag(kCardFlipTag);
    node->runAction(orbit);
}
