/*
 * Copies one buff table row into typed fields; a flip column counts as set only when it holds
 * exactly 1.
 */
#include "FightModule/BuffRow.h"

#include "Utils/Tables/RowData.h"

void BuffRow::readFrom(const RowData& row) {
    // The strings are the lookup keys, so each must stay spelled as the table has it.
    mainBuffType.set(row.getIntData("mbufTyp"));
    buffType.set(row.getIntData("bufTyp"));
    chance.set(row.getFloatData("bufPrb"));
    maxRound.set(row.getIntData("rnd"));
    gainType.set(row.getIntData("gainTpy"));
    replacePriority.set(row.getIntData("priority"));
    quoteValueType.set(row.getIntData("quoTarTyp"));
    quoteAttrType.set(row.getIntData("quoValType"));
    factorA.set(row.getFloatData("factorA"));
    factorB.set(row.getFloatData("factorB"));
    onceEffectResId = row.getIntData("onceBuff");
    constancyEffectResId = row.getIntData("serialBuff");
    circleFlip = row.getIntData("rotate") == 1;
    onceFlip = row.getIntData("onceRotate") == 1;
}
