#pragma once

#include <string>

// Where an item is obtained: a source kind of the item's "dropMethod" cell; a campaign
// barrier (EQUIP_SOURCE_BARRIER) also names its chapter and barrier.
enum { EQUIP_SOURCE_BARRIER = 7 };

struct EquipSourceItem {
    int nSrcType = -1;
    // For a barrier: the first chapter whose "raids" list holds it, 0 when none does.
    int nChapterId = -1;
    int nBarrierId = -1;
    std::string strBarrierName;
};
