#pragma once

#include <string>

class RowData;

// How a skill looks: one row of the skill-effect table.
struct tagSKILL_EFFECT {
    int preResId = -1;
    int actResId = -1;
    int disTyp = 0;
    int distance = 0;
    int preTyp = 0;
    int preOrdTyp = 0;
    int actTyp = 0;
    int preTagTyp = 0;
    std::string aniId;
    std::string preAni;
    std::string actAni;
    int moveTyp = 0;

    bool isHavePreEffect() const { return preResId != -1; }
    bool isHaveActEffect() const { return actResId != -1; }
    void readFrom(const RowData& row);
};
