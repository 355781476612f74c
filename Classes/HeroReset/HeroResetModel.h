#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The hero reset's store, which the hero screen observes for its whole life. It outlives a
// logout: the next preview replaces what it holds.
class HeroResetModel : public Observable, public SingleInstance<HeroResetModel> {
private:
    friend class SingleInstance<HeroResetModel>;
    HeroResetModel() = default;
    virtual ~HeroResetModel() = default;
};
