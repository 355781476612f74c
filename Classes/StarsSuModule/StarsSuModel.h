#pragma once

#include "StarsSuModule/StarTrack.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The star-lighting progress.
struct STARSTSU_INFO {
    int lastStarId = 0;  // before the latest operation; equal to starId after an info reply
    int starId = 0;      // the next star to light, or the break-out node that waits
    int lastPoint = 0;
    int curPoint = 0;
    int coinCost = 0;
    int freeCount = 0;
    int criPrb = 0;  // above 1: the latest astrology was critical
};

enum STARSSU_EVENT_TYPE { STARSSU_EVENT_INFO = 1, STARSSU_EVENT_OPERATION = 2 };

// The star-lighting store: the progress record, how many info replies it has stored
// (which tells the screens whether the server has been asked yet) and the track index.
class StarsSuModel : public Observable, public SingleInstance<StarsSuModel> {
public:
    STARSTSU_INFO* getStarssSuInfo() { return &mStarssSuInfo; }
    int& getStatSuInfoCount() { return mStatSuInfoCount; }
    // The Star table's track, indexed for the tables loaded now.
    const StarTrack& getTrack();

    // An info reply's "data": heroes, the player's star count and coin, the progress.
    void parseGetStarInfoData(const Json::Value& data);
    // An astrology or break-out reply's "data": the same, the old values kept as last.
    void parseAstrologyAndBreakOut(const Json::Value& data);
    void notify(STARSSU_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<StarsSuModel>;
    StarsSuModel() = default;
    virtual ~StarsSuModel() = default;

    void applyPlayer(const Json::Value& data);
    void applyCosts(const Json::Value& data);

    STARSTSU_INFO mStarssSuInfo;
    int mStatSuInfoCount = 0;
    StarTrack mTrack;
};
