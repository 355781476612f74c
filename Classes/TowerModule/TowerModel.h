#pragma once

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

// The tower and trial store: the floors reached and the trial opponent's difficulty.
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

private:
    friend class SingleInstance<TowerModel>;
    TowerModel() = default;

    tagTowerMainInfo mTowerMainInfo;
    tagTrailMainInfo mTrailMainInfo;
    int mSelectedOpLv = 0;
};
