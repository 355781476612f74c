#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// Tells its observers (the main city's head-up display) that a level-up pop-up opens. It
// has no data of its own and lives for the whole process: the display observes it from
// its construction, across logins.
class LevelUpModel : public Observable, public SingleInstance<LevelUpModel> {
public:
    static constexpr int kOpenNotice = 10086;

    void noticeMainInfoLayer();

private:
    friend class SingleInstance<LevelUpModel>;
    using SingleInstance<LevelUpModel>::destroyInstance;
    LevelUpModel() = default;
    ~LevelUpModel() = default;
};
