/*
 * Builds a chain by following each row's rearId from the head row and linking the steps through
 * nextNode. A missing head row makes create return null.
 */
#include "GuideModule/GuideChain.h"

#include "engine/Log.h"

GuideChain* GuideChain::create(int headRowId) {
    GuideChain* chain = new GuideChain();
    if (!chain->init(headRowId)) {
        delete chain;
        return nullptr;
    }
    chain->autorelease();
    return chain;
}

bool GuideChain::init(int headRowId) {
    GuideNode* head = GuideNode::create(headRowId);
    if (head == nullptr) return false;
    mChainId = head->chainId;
    // A new chain stands at its head until saved progress moves it.
    mCurrentNode = head;
    mNodes.pushBack(head);
    GuideNode* last = head;
    while (true) {
        // A link back into the chain would make the walk endless.
        if (contains(last->rearId)) {
            engine::log("GuideChain %d: step %d leads back to step %d, the chain ends there", mChainId, last->nodeId,
                        last->rearId);
            break;
        }
        GuideNode* next = GuideNode::create(last->rearId);
        // The chain ends at a missing row or at one of another chain: if 1 leads to 2 and 2 to a
        // row with a different chainId, it has two steps.
        if (next == nullptr || next->chainId != mChainId) break;
        mNodes.pushBack(next);
        last->nextNode = next;
        last = next;
    }
    return true;
}

bool GuideChain::contains(int rowId) const {
    for (const GuideNode* node : mNodes) {
        if (node->nodeId == rowId) return true;
    }
    return false;
}
