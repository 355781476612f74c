#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The talent store: the main hero's level as the store last saw it, which decides the
// talents shown as newly opened.
class TalentModel : public Observable, public SingleInstance<TalentModel> {
public:
    void setRecordMainHeroLv(int level) { mRecordMainHeroLv = level; }
    int getRecordMainHeroLv() const { return mRecordMainHeroLv; }

private:
    friend class SingleInstance<TalentModel>;
    TalentModel() = default;
    virtual ~TalentModel() = default;

    int mRecordMainHeroLv = 1;
};
