#pragma once

#include <string>
#include <vector>

// Random role names: the male ones, then the female ones.
struct NameParam {
    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;
};
