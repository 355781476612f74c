#pragma once

#include "GuideModule/GuideNode.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

// One tutorial chain: its steps in chain order and the step it stands at (null once
// finished). It owns its steps through the list.
class GuideChain : public engine::Ref {
public:
    // The chain whose head is that row; null when the row is missing.
    static GuideChain* create(int headRowId);

    int getChainId() const { return mChainId; }
    GuideNode* getCurrentNode() const { return mCurrentNode; }
    void setCurrentNode(GuideNode* node) { mCurrentNode = node; }
    const engine::Vector<GuideNode*>& getNodes() const { return mNodes; }

private:
    GuideChain() = default;
    bool init(int headRowId);
    bool contains(int rowId) const;

    int mChainId = -1;
    GuideNode* mCurrentNode = nullptr;
    engine::Vector<GuideNode*> mNodes;
};
