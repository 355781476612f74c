#pragma once

#include <functional>

// What the hero store tells the stores that read heroes, and asks of them, which it may
// not include: the application sets each at start-up. Until then nothing is told and
// every worn item reads as not improvable.
class HeroHooks {
public:
    using Tell = std::function<void(int)>;
    using Ask = std::function<bool(int)>;

    // The main hero's level rose to `level` on a reply (the level-up celebration).
    static void setMainHeroLevelUp(Tell tell);
    static void mainHeroLevelUp(int level);
    // The main hero's level on the login's hero list (the talents' record of it).
    static void setMainHeroLevelSeen(Tell tell);
    static void mainHeroLevelSeen(int level);
    // Whether the workshop can improve the worn item now (the red dots).
    static void setWornItemImprovable(Ask ask);
    static bool wornItemImprovable(int itemId);
};
