#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

// One hero placed in a fate slot and the bonus it carries.
struct FateItemInfo {
    int unknown1 = -1;
    int petId = -1;
    int unknown2 = 0;
    std::string propTyp;
    float propVal = 0.0f;
    float newVal = 0.0f;  // a rolled value not yet kept; 0 when none is pending
    int qua = 0;
    int newQua = 0;
    bool isTied = false;
    int pos = -1;  // slot index + 1
};

// The heroes placed in the fate slots of one login (one record each), with the fates'
// costs and display tables. The head bar observes it to refresh its counters.
class FateModel : public Observable, public SingleInstance<FateModel> {
public:
    static constexpr int kTieCostRow = 10049;
    static constexpr int kRefreshCostRow = 10050;

    void setInited() { mInited = true; }
    bool isInited() const { return mInited; }
    void clearFateInfos() { mFateInfos.clear(); }
    void addFateItem(FateItemInfo item) { mFateInfos.push_back(std::move(item)); }
    std::vector<FateItemInfo>& getFateInfos() { return mFateInfos; }
    void removeFateItem(int petId);
    FateItemInfo* getFateInfo(int petId);
    FateItemInfo* getFateInfoByPos(int pos);
    // Ties the record of the hero with that bonus; the pending roll stays as it is.
    void updateFateInfo(int petId, const std::string& propTyp, float propVal, int qua);
    bool heroIsTiedFate(int petId);

    static std::string getAttriIconName(const std::string& key);
    // The item and count one tie or one refresh spends; false (outputs untouched) when the
    // row is missing or holds fewer than two numbers.
    static bool getRefreshCost(int& itemId, int& count);
    static bool getTiedFatesCostRed(int& first, int& second);
    static engine::Color3B getColorByQua(const int& qua);

private:
    friend class SingleInstance<FateModel>;
    FateModel() = default;
    virtual ~FateModel() = default;

    bool mInited = false;
    std::vector<FateItemInfo> mFateInfos;
};
