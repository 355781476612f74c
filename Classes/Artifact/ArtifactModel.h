#pragma once

#include "Artifact/ArtifactParam.h"
#include "Artifact/ArtifactTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Vector.h"

#include <json/value.h>

#include <string>
#include <vector>

class RowData;

// The artifacts of one login, one per Artifact row in ascending id: built from the tables,
// merged with the server's state. An artifact's order is its 1-based place; the server
// names it by order + 10. Observers hear the command number of the reply that changed it.
class ArtifactModel : public Observable, public SingleInstance<ArtifactModel> {
public:
    static constexpr int kArtifactIdBase = 10;

    using SingleInstance<ArtifactModel>::getInstance;
    // With `reload` the records are built again from the tables (the artifact screen does
    // so each time it is made).
    static ArtifactModel* getInstance(bool reload);

    engine::Vector<ArtifactParam*> getAllArtifact() const { return m_vecArtifact; }
    ArtifactParam* getArtifactByOrder(int order) const;
    RefineCost getRefineCost() const { return m_refineCost; }
    void setRefineType(int type) { m_nRefineType = type; }
    int getRefineType() const { return m_nRefineType; }
    // The artifact the next activate, refine or save reply is about.
    void setCurArtifactID(int order) { m_nCurArtifactID = order; }
    int getCurArtifactID() const { return m_nCurArtifactID; }
    static std::string getAttriIconPath(AttriType type);

    void initLocalData();
    void initActiveCondition(const RowData& row, std::vector<Condition>& conditions);
    void initFightAttri(const RowData& row, std::vector<FightAttri>& attributes);
    void initRefineCost();
    void checkRefineAll();

    // The main-info reply: the active artifacts' values and the star count.
    void updateDataFromSvr(const Json::Value& data);
    void updateActiveData();
    // A refine result waits on the current artifact until saved or cancelled.
    void updateRefineData(const Json::Value& data);
    void updateSaveData();
    // Drops the waiting result on the device only; nobody is told.
    void resetCancelRefine();

private:
    friend class SingleInstance<ArtifactModel>;
    ArtifactModel();

    // Applies `change` to each fight attribute of the current artifact, if one has that order.
    template <typename Change>
    void changeCurrentAttributes(Change change);

    int m_nCurArtifactID = 0;
    engine::Vector<ArtifactParam*> m_vecArtifact;
    RefineCost m_refineCost;
    int m_nRefineType = 0;
};
