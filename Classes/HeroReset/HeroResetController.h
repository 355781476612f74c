#pragma once

#include "Utils/Model/SingleInstance.h"

// The hero reset's requests.
class HeroResetController : public SingleInstance<HeroResetController> {
public:
    static constexpr int kResetPreview = 18001;

    // What resetting the hero would give back.
    void sendHeroReset(int heroId);

private:
    friend class SingleInstance<HeroResetController>;
    HeroResetController() = default;
    ~HeroResetController() = default;
};
