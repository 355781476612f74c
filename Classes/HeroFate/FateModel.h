#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The hero fates of one login; screens that show fate currencies observe it.
class FateModel : public Observable, public SingleInstance<FateModel> {
private:
    friend class SingleInstance<FateModel>;
    FateModel() = default;
};
