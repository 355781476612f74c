/*
 * Runs shared animations on nodes: pop-ins for buttons and dialogs, an endless blink, and a row of
 * cards that opens at the touched one. Both pop-ins go through runScaleIn under one tag, and
 * endPopIn finishes a running one first. For the row, runCommCardFlow lays out the cards and gives
 * each a touch listener. When the touch ends, startFlowAnimationOneByOne moves one card and calls
 * itself for the next once that move is done.
 */
#include "Widget/ActionCreator.h"

#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <algorithm>

namespace {

int indexOf(const std::vector<engine::Node*>& cards, const engine::Node* card) {
    const auto found = std::find(cards.begin(), cards.end(), card);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

// Marks the pop-in a node plays, so that another one started on it first ends it.
constexpr int kPopInTag = 0x706f70;

// A pop-in still playing ends at once, its callback too: so one started over it reads the
// scale the node rests at, not one it passes on its way.
void endPopIn(engine::Node* node) {
    engine::Action* playing = node->getActionByTag(kPopInTag);
    if (playing == nullptr) return;
    // The callback that update runs may stop the node's actions, and stopAction drops the node's
    // own hold, so this extra reference keeps the pointer usable until release.
    playing->retain();
    playing->update(1.0f);
    node->stopAction(playing);
    playing->release();
}

void runScaleIn(engine::Node* node, float from, float to, float seconds, const std::function<void()>& done) {
    node->setScale(from);
    // EaseBackOut overshoots the target before settling on it; done runs after that, as the second
    // step of the sequence.
    engine::Action* popIn = engine::Sequence::create(
        {engine::EaseBackOut::create(engine::ScaleTo::create(seconds, to)), engine::CallFunc::create(done)});
    popIn->setTag(kPopInTag);
    node->runAction(popIn);
}

}  // namespace

void ActionCreator::runCommBtnAction(engine::Node* node, const std::function<void()>& done) {
    if (!node) {
        engine::log("ActionCreator: no node for the button pop-in");
        return;
    }
    endPopIn(node);
    // getScale is evaluated before runScaleIn sets the start scale, so the button grows back to
    // its own size, which need not be 1.
    runScaleIn(node, kBtnStartScale, node->getScale(), kBtnSeconds, done);
}

void ActionCreator::runCommDlgAction(engine::Node* node, const std::function<void()>& done) {
    if (!node) {
        engine::log("ActionCreator: no node for the dialog pop-in");
        return;
    }
    endPopIn(node);
    runScaleIn(node, 0.0f, 1.0f, kDlgSeconds, done);
}

void ActionCreator::runCommContinueAction(engine::Node* node) {
    if (!node) {
        engine::log("ActionCreator: no node for the blink");
        return;
    }
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::EaseSineInOut::create(engine::FadeOut::create(kBlinkOutSeconds)),
                                  engine::EaseSineInOut::create(engine::FadeIn::create(kBlinkInSeconds))})));
}

void ActionCreator::runCommCardFlow(const std::vector<engine::Node*>& cards, float step, float openWidth,
                                    const CardCallback& callback) {
    if (cards.size() < 2) return;
    // Checked before any card is moved, so that a row with a gap is not left half arranged.
    if (std::find(cards.begin(), cards.end(), nullptr) != cards.end()) {
        engine::log("ActionCreator: card row with a missing card, left as it is");
        return;
    }
    const int z0 = cards[0]->getLocalZOrder();
    const engine::Vec2 origin = cards[0]->getPosition();
    for (size_t i = 0; i < cards.size(); ++i) {
        engine::Node* card = cards[i];
        card->setPosition(origin.x + static_cast<float>(i) * step, origin.y);
        // The rising order draws each card over the one before it where they overlap.
        card->setLocalZOrder(z0 + static_cast<int>(i));
        listenToCard(card, cards, step, openWidth, callback);
    }
}

void ActionCreator::listenToCard(engine::Node* card, const std::vector<engine::Node*>& cards, float step,
                                 float openWidth, const CardCallback& callback) {
    using Phase = engine::ui::Widget::TouchEventType;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The listener goes with its card, so the card pointer is always live in its handlers.
    listener->claimsAt = [card](const engine::Vec2& at) {
        return engine::Rect(engine::Vec2::ZERO, card->getContentSize()).containsPoint(card->convertToNodeSpace(at));
    };
    // The handlers copy the cards vector, so the caller's own may go, but the nodes it points to
    // must live as long as the row is in use.
    listener->onTouchBegan = [card, cards, callback, listener](engine::Touch* touch, engine::Event*) {
        if (!listener->claimsAt(touch->getLocation())) return false;
        if (callback) callback(card, Phase::BEGAN, indexOf(cards, card));
        return true;
    };
    listener->onTouchEnded = [card, cards, step, openWidth, callback](engine::Touch*, engine::Event*) {
        const int index = indexOf(cards, card);
        startFlowAnimationOneByOne(0, index, cards, step, openWidth);
        if (callback) callback(card, Phase::ENDED, index);
    };
    card->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, card);
}

void ActionCreator::startFlowAnimationOneByOne(int from, int to, const std::vector<engine::Node*>& cards, float step,
                                               float openWidth) {
    const int count = static_cast<int>(cards.size());
    // An index of -1, from a card that is not in the row, ends here. So does an empty row, before
    // cards[0] is read.
    if (to < 0 || to >= count || !cards[0]) return;
    // Cards already in place cost no time: the walk goes straight on to the next one.
    for (; from >= 0 && from < count; ++from) {
        engine::Node* card = cards[from];
        if (!card) return;
        const engine::Vec2 origin = cards[0]->getPosition();
        // Cards up to the touched one stand step apart, the next one stands openWidth after it,
        // and the rest follow step apart again. With origin 0, step 40, openWidth 120 and to = 1,
        // four cards go to 0, 40, 160 and 200.
        const float targetX = from <= to ? origin.x + static_cast<float>(from) * step
                                         : origin.x + static_cast<float>(from - 1) * step + openWidth;
        if (card->getPositionX() == targetX) continue;
        card->runAction(engine::Sequence::create(
            {engine::EaseSineInOut::create(engine::MoveTo::create(kCardMoveSeconds, engine::Vec2(targetX, origin.y))),
             engine::CallFunc::create([from, to, cards, step, openWidth] {
                 startFlowAnimationOneByOne(from + 1, to, cards, step, openWidth);
             })}));
        return;
    }
}
