#pragma once

#include "StarsCamp/StarsCampRecords.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <vector>

// The store's notices.
enum STARS_CAMP_EVENT { STARS_CAMP_EVENT_INFO = 0, STARS_CAMP_EVENT_SHOP = 1, STARS_CAMP_EVENT_XIANGQIAN = 2 };

// The star camps of one login: the level each opens at, in table order, the camps of the
// last camp-info reply with their totals, the camp and slot the player selected, the
// stone of the last buy or inlay request and the camp that has just opened.
class StarsCampModel final : public Observable, public SingleInstance<StarsCampModel> {
public:
    virtual int getNewCampId() const { return mNewCampId; }
    virtual void setNewCampId(int id) { mNewCampId = id; }
    virtual int getCleckWZ() const { return mCleckWZ; }
    virtual void setCleckWZ(int position) { mCleckWZ = position; }
    virtual int getCleckHero() const { return mCleckHero; }
    virtual void setCleckHero(int slot) { mCleckHero = slot; }
    virtual int getShopStoneId() const { return mShopStoneId; }
    virtual void setShopStoneId(int id) { mShopStoneId = id; }
    virtual bool getIsNewCamp() const { return mIsNewCamp; }
    virtual void setIsNewCamp(bool isNew) { mIsNewCamp = isNew; }

    std::vector<int>& getCampOpenLevels() { return campOpenLevels; }

    void notify(int event, void* data);
    // A camp-info reply's "data": the camps rebuilt, the selection set, then notice 0.
    void parseCampInfoData(const Json::Value& data);
    void computeOneHeroAttrubute();
    // The camp of that id, null when none.
    One_StarsCamp_Attribute* getOndeStarCampInfoByUid(int starId);
    // The camp at `position`, the first outside the list, an empty camp when there is none.
    One_StarsCamp_Attribute* getOndeStarCampInfoByWz(int position);
    // A copy of slot `slot` of the selected camp, slot 0 outside the slots, an empty slot
    // when the camp has none.
    One_Hero_Attribute getOndeHeroInfoByWz(int slot);
    std::vector<One_StarsCamp_Attribute>& getAllStarCampInfo() { return campList; }
    // Pages of three camps.
    int getYeShu() const;
    void parseCampShopDate(const Json::Value& data);
    void parseCampXiangQianDate(const Json::Value& data);

private:
    friend class SingleInstance<StarsCampModel>;
    StarsCampModel() = default;
    ~StarsCampModel() = default;

    static One_StarsCamp_Attribute readCamp(const Json::Value& entry);
    static void addStone(One_Hero_Attribute& slot, One_StarsCamp_Attribute& camp);

    std::vector<int> campOpenLevels;
    int mNewCampId = -1;
    int mCleckWZ = 0;
    int mCleckHero = 0;
    int mShopStoneId = 0;
    bool mIsNewCamp = false;
    std::vector<One_StarsCamp_Attribute> campList;
    // What the getters answer while there is no camp.
    One_StarsCamp_Attribute mEmptyCamp;
};
