/*
 * Makes role data objects already autoreleased, so a caller keeping one must retain it.
 */
#include "SDK/U8ExtraGameData.h"

U8ExtraGameData* U8ExtraGameData::create() {
    auto* data = new U8ExtraGameData();
    data->autorelease();
    return data;
}
