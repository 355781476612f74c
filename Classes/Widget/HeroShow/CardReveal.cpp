/*
 * Turns a set of drawn cards face up one after another. startTakeCardResultAnimation plays an
 * opening animation whose end leads to showResultCards, which lays all cards face down and starts
 * the first turn. Each turn ends in animationShowCardContinue, directly for ordinary items or
 * after the hero's show has closed, and that moves mCardIndex on until shownCount is reached and
 * mOnFinished runs. mIsAnimating refuses a new start meanwhile. setUp must come first, and
 * dressSlot must have prepared each slot.
 */
#include "Widget/HeroShow/CardReveal.h"

#include "ToolModule/UICardPrize.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kHeroItemType = 4;
constexpr const char* kBackPicture = "Image/Icon/global/img_kapai_beimian.png";
constexpr float kBackScale = 1.4f;

RowData* itemRow(int id) { return DataManager::getInstance()->searchToolById(id); }

bool isHero(int id) {
    const RowData* row = itemRow(id);
    // An id without a row counts as no hero, so its card turns without a show.
    return row && row->getIntData("itemTyp") == kHeroItemType;
}

void showSides(engine::Node* slot, bool back) {
    // A slot that lacks either side is tolerated.
    if (engine::Node* node = slot->getChildByTag(CardReveal::kBackTag)) node->setVisible(back);
    if (engine::Node* node = slot->getChildByTag(CardReveal::kFrontTag)) node->setVisible(!back);
}

}  // namespace

void CardReveal::setUp(engine::Node* host, engine::Node* stage, engine::ui::ImageView* single,
                       std::vector<engine::ui::ImageView*> slots, std::function<void()> onFinished) {
    mHost = host;
    mStage = stage;
    mSingle = single;
    mSlots = std::move(slots);
    mOnFinished = std::move(onFinished);
}

// Gives a slot its two faces, found later by tag. The front starts as an empty image, and
// showResultCardsItem hangs the prize on it; without this call that method finds no front and
// shows nothing.
void CardReveal::dressSlot(engine::ui::ImageView* slot) {
    if (slot == nullptr) return;
    const engine::Size size = slot->getContentSize();
    engine::ui::ImageView* back = engine::ui::ImageView::create(kBackPicture);
    back->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    back->setScale(kBackScale);
    slot->addChild(back, 0, kBackTag);
    engine::ui::ImageView* front = engine::ui::ImageView::create();
    front->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    slot->addChild(front, 0, kFrontTag);
}

// A lone card uses the single slot, several use the list. With ten cards and eight slots the
// result is 8, and the last two are never turned.
size_t CardReveal::shownCount() const {
    if (mCards.size() == 1) return mSingle ? 1 : 0;
    return std::min(mCards.size(), mSlots.size());
}

engine::ui::ImageView* CardReveal::slotOf(size_t index) const {
    if (mCards.size() == 1) return mSingle;
    return index < mSlots.size() ? mSlots[index] : nullptr;
}

void CardReveal::startTakeCardResultAnimation(const std::vector<RevealCard>& cards) {
    if (cards.empty() || mIsAnimating || mStage == nullptr) return;
    if (mResultArmature) {
        // The last opening was only hidden when it ended, as that happened inside its own
        // callback; it is removed here, before the next one is made.
        mResultArmature->removeFromParentAndCleanup(true);
        mResultArmature = nullptr;
    }
    mCards = cards;
    mIsAnimating = true;
    creatTakeCardResultAnimation(static_cast<int>(mCards.size()));
    if (mResultArmature == nullptr) {
        showResultCards();  // no opening to wait for
        return;
    }
    mResultArmature->getAnimation()->playWithIndex(0, 1, 0);
    mResultArmature->setVisible(true);
}

void CardReveal::creatTakeCardResultAnimation(int count) {
    const bool one = count == 1;
    const std::string name = one ? "cardone" : "cards";
    // Five cards give the base "Image/AniTakeCard/cards/cards", one card
    // "Image/AniTakeCard/cardone/cardone".
    const std::string base = "Image/AniTakeCard/" + name + "/" + name;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(base + "0.png", base + "0.plist",
                                                                    base + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    // One no file describes would never end, and the cards would never turn.
    if (armature == nullptr || armature->getAnimation()->getMovementCount() == 0) return;
    armature->setScale(one ? 1.124f : 1.028f);
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* self, engine::MovementEventType type, const std::string& id) {
            onResultAnimationCallFunc(self, type, id);
        });
    const engine::Size size = mStage->getContentSize();
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 40));
    mStage->addChild(armature, kArmatureZOrder);
    // Set only once everything has succeeded: the caller takes null to mean that there is no
    // opening and shows the cards at once.
    mResultArmature = armature;
}

void CardReveal::onResultAnimationCallFunc(engine::Armature* armature, engine::MovementEventType type,
                                           const std::string&) {
    if (type != engine::MovementEventType::COMPLETE) return;
    mIsAnimating = false;
    armature->getAnimation()->pause();
    armature->setVisible(false);
    showResultCards();
}

void CardReveal::showResultCards() {
    const bool one = mCards.size() == 1;
    if (mSingle) mSingle->setVisible(one);
    for (engine::ui::ImageView* slot : mSlots) slot->setVisible(!one);
    const size_t shown = shownCount();
    for (size_t i = 0; i < shown; ++i) {
        engine::ui::ImageView* slot = slotOf(i);
        // The fronts are filled before the backs are shown, with the original item even if it was
        // converted; the converted form waits until the hero's show has closed.
        showResultCardsItem(slot, mCards[i], false);
        showSides(slot, true);
    }
    if (shown == 0) {
        mIsAnimating = false;
        return;
    }
    mCardIndex = 0;
    mCardConverted = false;
    prepare(mCards[0]);
    // The lone card opens to full size, cards in the list to half. The scale is kept in mCardScale
    // and handed on to each following card.
    animationShowCard(slotOf(0), one ? 1.0f : 0.5f, mShownHeroId != 0);
}

void CardReveal::prepare(const RevealCard& card) {
    // A positive count2 marks a card that was converted into something else, and is the amount
    // received for it.
    mCardConverted = card.count2 > 0;
    if (mCardConverted) mConvertedCount = card.count2;
    mShownHeroId = isHero(card.id) ? card.id : 0;
}

void CardReveal::showResultCardsItem(engine::ui::ImageView* slot, const RevealCard& item, bool showConverted) {
    const RowData* row = rowOrLog(itemRow(item.id), "CardReveal", DATA_TOOL, item.id);
    if (slot == nullptr || row == nullptr) return;
    engine::Node* front = slot->getChildByTag(kFrontTag);
    if (front == nullptr) return;
    // A card is dressed again after its hero's show, so the earlier prize goes first or the two
    // would lie on top of each other.
    if (engine::Node* old = front->getChildByName(kPrizeName)) old->removeFromParent();
    const bool converted = showConverted && item.count2 > 0;
    // A converted card takes the picture of the item in "transNeed" and the count from count2, but
    // keeps the name of the original row.
    UICardPrize* card = UICardPrize::create(converted ? row->getIntData("transNeed") : item.id);
    if (card == nullptr) return;
    front->addChild(card, 1, kPrizeName);
    card->setCardName(row->getStringData("itemName"));
    card->setCardCount(converted ? item.count2 : item.amount);
}

void CardReveal::animationShowCard(engine::ui::ImageView* slot, float scale, int isHero) {
    if (slot == nullptr) return;
    slot->setLocalZOrder(5);
    mCardScale = scale;
    mIsAnimating = true;
    slot->stopAllActions();
    // The width shrinks to zero, then both calls run in this order. For an ordinary item the first
    // already starts the next card, so that one folds while this one opens.
    slot->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kFlipSeconds, 0.0f, mCardScale),
        engine::CallFunc::create([this, slot, isHero] { animitionShowCardEndCallFunND(slot, isHero); }),
        engine::CallFunc::create([this, slot] { animitionShowCardCallFunND(slot, 0); }),
    }));
}

void CardReveal::animitionShowCardEndCallFunND(engine::Node* node, int isHero) {
    node->setLocalZOrder(0);
    if (!isHero) {
        animationShowCardContinue();
        return;
    }
    LayerGetCard* show =
        LayerGetCard::create(mShownHeroId, mCardConverted, mConvertedCount, [this] { onHeroShowClosed(); });
    if (show == nullptr || mHost == nullptr) {
        animationShowCardContinue();  // no show to wait for
        return;
    }
    mHost->addChild(show, kHeroShowZOrder);
}

void CardReveal::animitionShowCardCallFunND(engine::Node* node, int) {
    // The faces are swapped while the card has no width, so the change isn't seen, and then it
    // widens again.
    showSides(node, false);
    node->runAction(engine::ScaleTo::create(kFlipSeconds, mCardScale));
}

void CardReveal::onHeroShowClosed() {
    mIsAnimating = false;
    const size_t index = mCards.size() == 1 ? 0 : static_cast<size_t>(mCardIndex);
    // Redrawn with conversion allowed, so a converted hero now shows what it became.
    if (index < mCards.size()) showResultCardsItem(slotOf(index), mCards[index], true);
    animationShowCardContinue();
}

void CardReveal::animationShowCardContinue() {
    ++mCardIndex;
    if (static_cast<size_t>(mCardIndex) < shownCount()) {
        mCardConverted = false;
        prepare(mCards[mCardIndex]);
        animationShowCard(slotOf(mCardIndex), mCardScale, mShownHeroId != 0);
        return;
    }
    // Cleared before the callback, so that mOnFinished can start another reveal without being
    // refused.
    mIsAnimating = false;
    if (mOnFinished) mOnFinished();
}
