/*
 * Decides which tutorial step is due and moves the chains forward. A caller records what has
 * happened through one of the trigger setters and then calls start, which compares that state with
 * the current step of the chains and tells the observers. After that, next advances the chain that
 * start picked, to a step that is due as well or to an END. The trigger fields are shared by
 * start, next and both isGuide queries, so the order of calls decides what each of them sees.
 */
#include "GuideModule/GuideCenter.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Tables/DataManager.h"

GuideCenter* GuideCenter::create() {
    GuideCenter* center = new GuideCenter();
    center->loadChains();
    // The caller gets no lasting reference and has to retain the centre to keep it.
    center->autorelease();
    return center;
}

GuideCenter::~GuideCenter() {
    // Balances the retain that setChain took for each stored chain.
    for (auto& entry : mChains) entry.second->release();
}

void GuideCenter::loadChains() {
    for (auto& entry : DataManager::getInstance()->getDTGuide()->getTableData()) {
        // Only a row whose chainState is "1" heads a chain; the other rows are reached through the
        // links that GuideChain follows.
        if (entry.second.getStringData("chainState") != "1") continue;
        if (GuideChain* chain = GuideChain::create(entry.first)) setChain(chain);
    }
}

void GuideCenter::setChain(GuideChain* chain) {
    // Retained before the old chain is released, so storing a chain that is already in the map
    // under this id cannot destroy it. A second chain with the same id replaces the first.
    chain->retain();
    auto found = mChains.find(chain->getChainId());
    if (found != mChains.end()) {
        GuideChain* old = found->second;
        found->second = chain;
        old->release();
    } else {
        mChains.emplace(chain->getChainId(), chain);
    }
}

GuideChain* GuideCenter::getChain(int chainId) const {
    auto found = mChains.find(chainId);
    return found != mChains.end() ? found->second : nullptr;
}

// Puts a chain just behind a group that is already done. With steps in groups 1, 1, 2, 2 and
// groupId 1, the current step becomes the first one of group 2; with groupId 2 nothing follows, so
// the chain counts as finished. The search starts at the current step, not at the head, and a
// group that is not found from there on also finishes the chain.
void GuideCenter::initGuideChainProcess(int chainId, int groupId) {
    GuideChain* chain = getChain(chainId);
    if (chain == nullptr) return;
    for (GuideNode* node = chain->getCurrentNode(); node != nullptr; node = node->nextNode) {
        if (node->groupId == groupId && node->nextNode != nullptr && node->nextNode->groupId != groupId) {
            chain->setCurrentNode(node->nextNode);
            return;
        }
    }
    chain->setCurrentNode(nullptr);
}

bool GuideCenter::isGuideNodeCanTrigger(const GuideNode* node) const {
    // The test for -1 matters after resetTrigger: the trigger interface is then -1 too, and a step
    // without an interface would otherwise match it.
    if (node == nullptr || node->interfaceId == -1 || node->interfaceId != mTriggerInterfaceId) return false;
    const bool sameLevel = node->levelId == mTriggerLevelId;
    const bool sameRound = node->round == mTriggerRound;
    switch (node->triggerType) {
        case GUIDE_TRIGGER_FIGHT_START:
        case GUIDE_TRIGGER_FIGHT_END:
        case GUIDE_TRIGGER_FIGHT_BEFORE: return mTriggerType == node->triggerType && sameLevel;
        case GUIDE_TRIGGER_ROUND_START:
        case GUIDE_TRIGGER_ROUND_END:
        case GUIDE_TRIGGER_ENEMY_BEFORE: return mTriggerType == node->triggerType && sameLevel && sameRound;
        // The interface was compared above, and this kind asks for nothing more.
        case GUIDE_TRIGGER_INTERFACE: return true;
        // For this kind the round field holds the hero level to reach: with round 10, a hero of
        // level 12 passes and one of level 9 does not.
        case GUIDE_TRIGGER_PLAYER_LEVEL: return HeroModel::getInstance()->getMainHeroLevel() >= node->round;
        default: return false;
    }
}

bool GuideCenter::start(int interfaceId) {
    mTriggerInterfaceId = interfaceId;
    for (auto& entry : mChains) {
        GuideNode* node = entry.second->getCurrentNode();
        if (isGuideNodeCanTrigger(node)) {
            // Set before the notification, because an observer may answer START by calling next(),
            // which works on the running chain.
            mRunningChain = entry.second;
            notify(GUIDE_NOTIFY_START, node);
            return true;
        }
    }
    mRunningChain = nullptr;
    // Observers get START even when nothing is due, with a null step, and then END, so code
    // waiting for either one still hears of it.
    notify(GUIDE_NOTIFY_START, nullptr);
    notify(GUIDE_NOTIFY_END, nullptr);
    return false;
}

GuideNode* GuideCenter::lastDueNode() const {
    GuideNode* due = nullptr;
    for (const auto& entry : mChains) {
        GuideNode* node = entry.second->getCurrentNode();
        if (isGuideNodeCanTrigger(node)) due = node;
    }
    return due;
}

GuideNode* GuideCenter::isGuide(int interfaceId) {
    // The trigger interface is only borrowed for the question and put back afterwards, so asking
    // does not disturb a trigger that is waiting for start.
    const int remembered = mTriggerInterfaceId;
    mTriggerInterfaceId = interfaceId;
    GuideNode* due = lastDueNode();
    mTriggerInterfaceId = remembered;
    return due;
}

GuideNode* GuideCenter::isGuideExecutable(int interfaceId) {
    mTriggerInterfaceId = interfaceId;
    GuideNode* due = lastDueNode();
    // Unlike isGuide, this uses the trigger up: a later start needs its fight or round trigger set
    // again.
    resetTrigger();
    return due;
}

void GuideCenter::notify(GUIDE_NOTIFY_FLAG flag, GuideNode* node) {
    notifyChange(flag, node);
    // Cleared after the observers were told, so they can still read the trigger of the guide that
    // ended.
    if (flag == GUIDE_NOTIFY_END) resetTrigger();
}

void GuideCenter::next() {
    if (mRunningChain == nullptr || mRunningChain->getCurrentNode() == nullptr) return;
    GuideNode* node = mRunningChain->getCurrentNode();
    GuideNode* following = node->nextNode;
    // The step leads to another interface and the following step belongs there, so the trigger
    // moves along and the test below can pass. Level and round keep their values, which means a
    // following fight step still has to match them.
    if (following != nullptr && node->nextInterfaceId != -1 && node->nextInterfaceId == following->interfaceId) {
        mTriggerInterfaceId = following->interfaceId;
        mTriggerType = following->triggerType;
    }
    switch (node->nodeType) {
        case GUIDE_NODE_CHAT:
            // With three lines, an index that becomes 1 or 2 reports the same step again for its
            // next line; when it becomes 3 the dialogue is over and the step is left like the
            // other kinds.
            ++node->chatIndex;
            if (!node->chatIds.empty() && node->chatIndex < static_cast<int>(node->chatIds.size())) {
                notify(GUIDE_NOTIFY_NEXT, node);
                return;
            }
            [[fallthrough]];
        case GUIDE_NODE_MASK:
        case GUIDE_NODE_FIGHT:
        case GUIDE_NODE_EMPTY:
        case GUIDE_NODE_ANIMATION:
            // The chain moves on even if the following step is not due yet; that step then waits
            // as the current one until a later start finds it due. A null step marks the chain as
            // finished, fails the test and leads to END.
            mRunningChain->setCurrentNode(following);
            if (isGuideNodeCanTrigger(following)) {
                notify(GUIDE_NOTIFY_NEXT, following);
            } else {
                notify(GUIDE_NOTIFY_END, nullptr);
            }
            return;
        default: return;
    }
}

void GuideCenter::resetTrigger() {
    mTriggerType = -1;
    // With -1 here no step can trigger, whatever the other three fields hold.
    mTriggerInterfaceId = -1;
    mTriggerLevelId = -1;
    mTriggerRound = -1;
}

void GuideCenter::setFightStartTrigger(int levelId) {
    // The round is left alone, since the fight triggers compare only type and level. The interface
    // is filled in by start.
    mTriggerType = GUIDE_TRIGGER_FIGHT_START;
    mTriggerLevelId = levelId;
}

void GuideCenter::setFightBeforeTrigger(int levelId) {
    mTriggerType = GUIDE_TRIGGER_FIGHT_BEFORE;
    mTriggerLevelId = levelId;
}

void GuideCenter::setRoundTrigger(int levelId, int round) {
    mTriggerType = GUIDE_TRIGGER_ROUND_START;
    mTriggerLevelId = levelId;
    mTriggerRound = round;
}

void GuideCenter::setRoundEndTrigger(int levelId, int round) {
    mTriggerType = GUIDE_TRIGGER_ROUND_END;
    mTriggerLevelId = levelId;
    mTriggerRound = round;
}

void GuideCenter::setEnemyBeforeTrigger(int levelId, int round) {
    mTriggerType = GUIDE_TRIGGER_ENEMY_BEFORE;
    mTriggerLevelId = levelId;
    mTriggerRound = round;
}

void GuideCenter::setFightEndTrigger(int levelId) {
    mTriggerType = GUIDE_TRIGGER_FIGHT_END;
    mTriggerLevelId = levelId;
}
