#pragma once

#include "Tactics/TacticsParams.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/json.h>

#include <string>
#include <vector>

class RowData;

// The player's formation rows and tactics, from the tactics replies and the tactics
// table. Observers hear the command number of the reply that changed it, with no data.
// Empty until the first list reply: callers wait for isInittedFromSvr.
class ModelTactics : public Observable, public SingleInstance<ModelTactics> {
public:
    void initFromSvr(const Json::Value& data);
    // Ids of activated tactics, each applied to the tactics of its family.
    void updateTacticsList(const Json::Value& list);
    void updateUsedTactics(const Json::Value& data);
    void updateRowData(const Json::Value& data);
    void reflushUIAfterUpTactics();

    // Before the first list reply (or for no such row) an empty record, level 0 and
    // "expNeed" -1, so nothing reads as feedable.
    const curRowData& getCurRowData(eRowType row) const;
    std::vector<tacticsData>& getTacticsDataList() { return mTacticsList; }
    const std::vector<tacticsData>& getActedTacticsDataList() const { return mActivedList; }
    const tacticsData& getCurUsingTacticsData() const { return mCurUsingTactics; }
    bool isUsedTactics() const { return mIsUsedTactics; }
    bool isInittedFromSvr() const { return mIsInittedFromSvr; }

    // 0 for a material rows do not accept.
    int getRowUpMaterialPrice(int itemId) const;
    const std::vector<rowUpMaterialPrice>& getRowUpMaterialPrices() const { return mRowUpMaterialPrices; }
    // What the line-up screen shows for the tactics in use: "25%" and its attribute name.
    std::string getCurUsingTacticsAttribute() const;

private:
    friend class SingleInstance<ModelTactics>;
    ModelTactics();
    virtual ~ModelTactics() = default;

    static void setTypeStrKey(ATTR_TYPE type, attriName& attri);
    void parseRowMaterialCost();
    void initRowData();
    void initTacticsListData();
    void reSetRowData(int rowId, int index);
    void updateActivedNewTactics();
    // Fills the record from its entry at the current level.
    void loadTacticsLevel(tacticsData& tactics, const RowData& entry) const;
    // The activated copies, in list order; the in-use copy follows its record.
    void collectActivated();
    void notify(int command);

    std::vector<rowUpMaterialPrice> mRowUpMaterialPrices;
    std::vector<curRowData> mRows;
    std::vector<tacticsData> mTacticsList;
    std::vector<tacticsData> mActivedList;
    bool mIsUsedTactics = false;
    tacticsData mCurUsingTactics;
    bool mIsInittedFromSvr = false;
};
