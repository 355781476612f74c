#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The mystery shop's end time and its two display flags.
class MysteryShopModel : public Observable, public SingleInstance<MysteryShopModel> {
public:
    // Ignored when 0 or less; else the end time, and the seconds left against the clock.
    void setStamp(int stamp);
    int getStamp() const { return mStamp; }
    int getLeftSeconds() const { return mLeftSeconds; }
    void setIsMainShow(bool show) { mIsMainShow = show; }
    bool getIsMainShow() const { return mIsMainShow; }
    void setIsInterShow(bool show) { mIsInterShow = show; }
    bool getIsInterShow() const { return mIsInterShow; }
    // The campaign screens open the shop's entrance when both flags stand.
    bool isEntranceDue() const { return mIsInterShow && mIsMainShow; }

private:
    friend class SingleInstance<MysteryShopModel>;
    MysteryShopModel() = default;

    int mStamp = 0;
    int mLeftSeconds = 0;
    bool mIsMainShow = false;
    bool mIsInterShow = false;
};
