#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The card-drawing state the main city reads; so far whether a draw ticket is held,
// which the item store writes. Header-only: the item store below the features writes it.
class TakeCardModel : public Observable, public SingleInstance<TakeCardModel> {
public:
    virtual ~TakeCardModel() = default;

    virtual int gethaveTakeCardOrder() const { return mHaveTakeCardOrder; }
    virtual void sethaveTakeCardOrder(int have) { mHaveTakeCardOrder = have; }

protected:
    friend class SingleInstance<TakeCardModel>;
    TakeCardModel() = default;

private:
    int mHaveTakeCardOrder = 0;
};
