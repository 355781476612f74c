#pragma once

#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The tutorial: screens name their interface id when they come on stage, and a step due
// there starts. Header-only: the shared pop-ups below the features call it.
class GuideManager : public SingleInstance<GuideManager> {
public:
    // Starts the first step due at the interface; true when one started. No chain is
    // known until the tutorial's progress is restored, so nothing is due before.
    bool startGuide(int) { return false; }
    // The tutorial's progress as the role login gives it ("guideMap").
    void initGuideProcess(const Json::Value& guideMap) { mGuideMap = guideMap; }
    const Json::Value& getGuideProcess() const { return mGuideMap; }

private:
    friend class SingleInstance<GuideManager>;
    GuideManager() = default;

    Json::Value mGuideMap;
};
