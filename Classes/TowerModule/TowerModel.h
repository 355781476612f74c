#pragma once

#include <utility>
#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// What the tower climb holds of the player's progress.
struct tagTowerMainInfo {
    int curFloor = 0;
};

// What the trial ladder holds of the player's progress.
struct tagTrailMainInfo {
    int curId = 0;  // the current floor
};

// The tower and trial store: the floors reached, the trial opponent's difficulty and the
// trial's buff offer after a trial fight.
class TowerModel : public Observable, public SingleInstance<TowerModel> {
public:
    static constexpr int kTowerFloorBase = 200000;

    tagTowerMainInfo& getTowerMainInfo() { return mTowerMainInfo; }
    tagTrailMainInfo& getTrailMainInfo() { return mTrailMainInfo; }

    int getTowerCurFloor() const { return mTowerMainInfo.curFloor; }
    static int towerFloor2Id(int floor) { return floor + kTowerFloorBase; }
    int getTowerCurBarrierId() const { return towerFloor2Id(getTowerCurFloor()); }
    int getTrailCurFloor() const { return mTrailMainInfo.curId; }

    void selectOpLv(int level) { mSelectedOpLv = level; }
    int getSelectedOpLv() const { return mSelectedOpLv; }

    // A buff choice is pending after a trial floor; false also drops the offer.
    void setBuffTriggered(bool triggered);
    bool isBuffTriggered() const { return mBuffTriggered; }
    // The offered (buff id, price in stars) pairs in the order the settlement sent them.
    void updateBuffContent(std::vector<std::pair<int, int>> offers) { mBuffs = std::move(offers); }
    // The price of the offered buff with that id; 0 when it is not offered.
    int getBuffPrice(int buffId) const;

private:
    friend class SingleInstance<TowerModel>;
    TowerModel() = default;
    ~TowerModel() = default;

    tagTowerMainInfo mTowerMainInfo;
    tagTrailMainInfo mTrailMainInfo;
    int mSelectedOpLv = 0;
    bool mBuffTriggered = false;
    std::vector<std::pair<int, int>> mBuffs;
};
