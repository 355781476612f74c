#pragma once

#include <utility>

#include "ChapterModule/Settlement/tagSettlementInfo.h"
#include "engine/CreateHelper.h"
#include "engine/Layer.h"

class SceneFight;

// The settlement screen of one fight, over the battle scene that it leaves through.
class LayerSettlement : public engine::Layer {
public:
    static LayerSettlement* create(tagSettlementInfo info) {
        return engine::createInitialised(new LayerSettlement(std::move(info)));
    }

    // The battle scene that the player leaves through.
    void setLogicParent(SceneFight* scene) { mLogicParent = scene; }
    SceneFight* getLogicParent() const { return mLogicParent; }
    const tagSettlementInfo& getInfo() const { return mInfo; }

private:
    explicit LayerSettlement(tagSettlementInfo info) : mInfo(std::move(info)) {}

    tagSettlementInfo mInfo;
    SceneFight* mLogicParent = nullptr;
};
