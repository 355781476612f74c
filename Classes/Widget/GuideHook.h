#pragma once

#include <functional>

// The shared pop-ups offer themselves to the tutorial, which stands above them (its steps
// are shown with these widgets): the application sets the tutorial's two ways in at
// start-up; until then nothing starts.
class GuideHook {
public:
    using Start = std::function<void(int interfaceId)>;

    static void set(Start startGuide, Start startGuideNextFrame);
    static void startGuide(int interfaceId);
    static void startGuideNextFrame(int interfaceId);
};
