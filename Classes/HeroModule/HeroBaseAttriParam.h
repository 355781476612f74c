#pragma once

// A hero's attributes before a change, from which the result windows show the change.
struct HeroBaseAttriParam {
    float hp = 0.0f;
    float atk = 0.0f;
    float pdd = 0.0f;
    float mdd = 0.0f;
    int battlePower = 0;
};
