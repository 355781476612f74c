#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The artifacts of one login; screens that show artifact currencies observe it.
class ArtifactModel : public Observable, public SingleInstance<ArtifactModel> {
private:
    friend class SingleInstance<ArtifactModel>;
    ArtifactModel() = default;
};
