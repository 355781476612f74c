#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

// Step kinds ("actTpy").
enum GUIDE_NODE_TYPE {
    GUIDE_NODE_MASK = 1,
    GUIDE_NODE_CHAT = 2,
    GUIDE_NODE_FIGHT = 3,
    GUIDE_NODE_EMPTY = 4,
    GUIDE_NODE_ANIMATION = 5,
};

// Trigger kinds ("actCond").
enum GUIDE_TRIGGER_TYPE {
    GUIDE_TRIGGER_FIGHT_START = 1,
    GUIDE_TRIGGER_ROUND_START = 2,
    GUIDE_TRIGGER_FIGHT_END = 3,
    GUIDE_TRIGGER_INTERFACE = 4,
    GUIDE_TRIGGER_PLAYER_LEVEL = 5,
    GUIDE_TRIGGER_FIGHT_BEFORE = 6,
    GUIDE_TRIGGER_ROUND_END = 7,
    GUIDE_TRIGGER_ENEMY_BEFORE = 8,
};

// One tutorial step: a row of the Guide table.
class GuideNode : public engine::Ref {
public:
    // Null when the Guide table has no such row.
    static GuideNode* create(int rowId);

    int nodeId = -1;
    int triggerType = -1;
    int chainId = -1;
    int groupId = -1;
    bool isKeyPoint = false;
    int nodeType = -1;
    int rearId = -1;
    GuideNode* nextNode = nullptr;  // owned by the chain's step list
    int levelId = -1;
    int round = -1;
    int interfaceId = -1;
    int nextInterfaceId = -1;
    bool isForced = false;
    std::vector<int> chatIds;
    std::string guideRes;
    std::string guideRes1;
    int chatIndex = 0;
    int scrollArea = -1;
    int clearInterface = 0;

private:
    GuideNode() = default;
    bool init(int rowId);
};
