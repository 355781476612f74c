#pragma once

#include "Refinery/RefineryNode.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The refinery (smelter) for one login: the tab the screen shows, kept while the screen
// is closed, and the notice of an applied refine.
class RefineryModel : public Observable, public SingleInstance<RefineryModel> {
public:
    // 0 the BaGua tab, 1 the JiuGong tab.
    int& getRefineryState() { return m_nRefineryState; }
    void notify(REFINERY_EVENT_TYPE type, void* data) { notifyChange(type, data); }
    // A refine reply's data: the items it took, then the two currencies' new totals.
    void parseRefineryData(const Json::Value& data);

private:
    friend class SingleInstance<RefineryModel>;
    RefineryModel() = default;

    int m_nRefineryState = 0;
};
