/*
 * Fills the struct from one table row, each field from the column of its own name. An id of -1 in
 * preResId or actResId makes the matching isHave check answer no.
 */
#include "FightModule/tagSKILL_EFFECT.h"

#include "Utils/Tables/RowData.h"

void tagSKILL_EFFECT::readFrom(const RowData& row) {
    preResId = row.getIntData("preResId");
    actResId = row.getIntData("actResId");
    disTyp = row.getIntData("disTyp");
    distance = row.getIntData("distance");
    preTyp = row.getIntData("preTyp");
    preOrdTyp = row.getIntData("preOrdTyp");
    actTyp = row.getIntData("actTyp");
    preTagTyp = row.getIntData("preTagTyp");
    aniId = row.getStringData("aniId");
    preAni = row.getStringData("preAni");
    actAni = row.getStringData("actAni");
    moveTyp = row.getIntData("moveTyp");
}
