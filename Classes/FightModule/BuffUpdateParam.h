#pragma once

#include <vector>

#include "FightModule/BuffInfo.h"

// The buff changes of one fighter, each list in the order they happened.
struct BuffUpdateParam {
    std::vector<BuffInfo> added;
    std::vector<BuffInfo> removed;
};
