#pragma once

#include "Utils/Model/SingleInstance.h"

// The star camps' requests and checks. It holds nothing, so it lives for the process.
class StarsCampController : public SingleInstance<StarsCampController> {
public:
    static constexpr const char* kOpenCampKey = "isopencamp";

    // Reloads the camps' opening levels; when the main hero stands at the opening level
    // of the camp at index i, marks it, remembers i + 1 under "isopencamp" (the camp
    // screen sets it back to 0) and answers true.
    bool isShowNewCampRedFlag();

private:
    friend class SingleInstance<StarsCampController>;
    using SingleInstance<StarsCampController>::destroyInstance;
    StarsCampController() = default;
    ~StarsCampController() = default;
};
