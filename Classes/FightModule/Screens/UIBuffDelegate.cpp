/*
 * Turns a fighter's buff changes into effect nodes on its view. updateBuff handles the added buffs
 * first and the removed ones after, keeping the loops in mBuffs, while one-shot effects belong to
 * the view alone and are not tracked here.
 */
#include "FightModule/Screens/UIBuffDelegate.h"

#include "FightModule/BuffUpdateParam.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/UIBuff.h"
#include "FightModule/Screens/UIFighter.h"
#include "engine/CreateHelper.h"

UIBuffDelegate* UIBuffDelegate::create(UIFighter* view) {
    return engine::createInitialisedWith(new UIBuffDelegate(),
                                         [view](UIBuffDelegate& delegate) { return delegate.init(view); });
}

bool UIBuffDelegate::init(UIFighter* view) {
    mView = view;
    return view != nullptr;
}

UIBuffDelegate::~UIBuffDelegate() { removeAllBuff(); }

void UIBuffDelegate::updateBuff(BuffUpdateParam* update) {
    if (update == nullptr) return;
    // Side 1 faces the other way already: its effects are never mirrored.
    const bool mySide = mView->getSide() == kMySide;
    for (const BuffInfo& added : update->added) {
        // A second buff of a type that already loops adds no other loop, so mBuffs holds at most
        // one per type.
        if (added.constancyEffectResId > 0 && isUIBuffExist(added.buffType) == nullptr) {
            if (UIBuff* loop = UIBuff::create(added.buffId, added.buffType, added.constancyEffectResId, false,
                                              mySide && added.circleFlip)) {
                mBuffs.pushBack(loop);
                mView->addChild(loop, kBuffZOrder);
            }
        }
        if (added.onceEffectResId > 0) {
            if (UIBuff* once = UIBuff::create(added.buffId, added.buffType, added.onceEffectResId, true,
                                              mySide && added.onceFlip)) {
                mView->addChild(once, kBuffZOrder);
            }
        }
    }
    const Fighter* fighter = mView->getFighterData(false);
    for (const BuffInfo& removed : update->removed) {
        // The type may live on through another buff: if one of two buffs of type 7 ends, the
        // fighter still reports type 7 and the loop stays.
        if (fighter != nullptr && fighter->hasBuffType(removed.buffType)) continue;
        if (UIBuff* loop = isUIBuffExist(removed.buffType)) {
            // mBuffs still retains the loop here, so it outlives its removal from the view until
            // eraseObject drops it.
            loop->removeFromParentAndCleanup(true);
            mBuffs.eraseObject(loop);
        }
    }
}

UIBuff* UIBuffDelegate::isUIBuffExist(int buffType) const {
    for (UIBuff* loop : mBuffs) {
        if (loop->getBuffType() == buffType) return loop;
    }
    return nullptr;
}

void UIBuffDelegate::removeAllBuff() {
    for (UIBuff* loop : mBuffs) loop->removeFromParentAndCleanup(true);
    mBuffs.clear();
}
