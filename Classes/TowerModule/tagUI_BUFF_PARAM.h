#pragma once

#include <string>

// One buff the trial offers, as its card shows it.
struct tagUI_BUFF_PARAM {
    int position = 0;  // place in the offered row, from 0
    int buffId = 0;
    std::string name;
    std::string description;
    int price = 0;  // in stars
};
