#pragma once

#include <utility>
#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The tower and trial store: so far the trial's buff offer after a trial fight.
class TowerModel : public Observable, public SingleInstance<TowerModel> {
public:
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

    bool mBuffTriggered = false;
    std::vector<std::pair<int, int>> mBuffs;
};
