#pragma once

struct tagTOOL_INFO;

// One material unit chosen for a war-horse or war-book: units of one template share the
// item and the value, only the candidate index tells them apart.
struct tagSelectedMaterialParam {
    const tagTOOL_INFO* pToolInfo = nullptr;
    int nValue = 0;  // experience one unit gives
    int nIndex = 0;  // place among the candidates

    void clear() { *this = tagSelectedMaterialParam(); }
    bool empty() const { return pToolInfo == nullptr && nValue == 0 && nIndex == 0; }
    bool operator==(const tagSelectedMaterialParam& other) const {
        return pToolInfo == other.pToolInfo && nValue == other.nValue && nIndex == other.nIndex;
    }
};
