#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The card-drawing state the main city reads: whether a free draw is due (empty until
// the draw information arrives) and whether a draw ticket is held, which the item store
// tells it through the application.
class TakeCardModel : public Observable, public SingleInstance<TakeCardModel> {
public:
    virtual ~TakeCardModel() = default;

    virtual int gethaveTakeCardOrder() const { return mHaveTakeCardOrder; }
    virtual void sethaveTakeCardOrder(int have) { mHaveTakeCardOrder = have; }
    virtual int gethaveFreeTakeCard() const { return mHaveFreeTakeCard; }
    // Not 0 once the draw information has arrived.
    virtual int getloaded() const { return mLoaded; }

protected:
    friend class SingleInstance<TakeCardModel>;
    TakeCardModel() = default;

private:
    int mHaveTakeCardOrder = 0;
    int mHaveFreeTakeCard = 0;
    int mLoaded = 0;
};
