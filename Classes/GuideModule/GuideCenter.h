#pragma once

#include "GuideModule/GuideChain.h"
#include "Utils/Model/Observable.h"
#include "engine/Ref.h"

#include <map>

enum GUIDE_NOTIFY_FLAG {
    GUIDE_NOTIFY_START = 0,
    GUIDE_NOTIFY_NEXT = 1,
    GUIDE_NOTIFY_END = 2,
};

// Every tutorial chain and the trigger state; decides what starts and reports it to its
// observers. The chains are kept by ascending chain id: `start` takes the lowest due chain,
// `isGuide` reports the highest.
class GuideCenter : public engine::Ref, public Observable {
public:
    // Builds every chain from the Guide table at once.
    static GuideCenter* create();
    ~GuideCenter() override;

    void initGuideChainProcess(int chainId, int groupId);
    bool start(int interfaceId);
    bool isGuideNodeCanTrigger(const GuideNode* node) const;
    void notify(GUIDE_NOTIFY_FLAG flag, GuideNode* node);
    GuideNode* isGuideExecutable(int interfaceId);
    GuideNode* isGuide(int interfaceId);
    void next();

    void setFightStartTrigger(int levelId);
    void setFightBeforeTrigger(int levelId);
    void setRoundTrigger(int levelId, int round);
    void setRoundEndTrigger(int levelId, int round);
    void setEnemyBeforeTrigger(int levelId, int round);
    void setFightEndTrigger(int levelId);

    GuideChain* getChain(int chainId) const;
    const std::map<int, GuideChain*>& getChains() const { return mChains; }
    GuideChain* getRunningChain() const { return mRunningChain; }
    int getTriggerType() const { return mTriggerType; }
    int getTriggerInterfaceId() const { return mTriggerInterfaceId; }
    int getTriggerLevelId() const { return mTriggerLevelId; }
    int getTriggerRound() const { return mTriggerRound; }

private:
    GuideCenter() = default;
    void loadChains();
    void setChain(GuideChain* chain);
    void resetTrigger();
    // The last chain's current step that passes the trigger test, or null.
    GuideNode* lastDueNode() const;

    std::map<int, GuideChain*> mChains;  // each retained
    GuideChain* mRunningChain = nullptr;
    int mTriggerType = -1;
    int mTriggerInterfaceId = -1;
    int mTriggerLevelId = -1;
    int mTriggerRound = -1;
};
