#pragma once

#include <json/value.h>

#include <vector>

#include "Utils/Text/JsonReader.h"

// One place of another player's line-up: the hero (or monster) id, negative for an empty
// place, and its stars.
struct matrixData {
    int id = -1;
    int stars = 0;
};

// A reply's "matrixIds" array of {"id", "stars"}, in order; anything else gives none.
inline std::vector<matrixData> readMatrixIds(const Json::Value& owner) {
    std::vector<matrixData> list;
    for (const Json::Value& entry : reply::array(owner, "matrixIds")) {
        list.push_back({reply::toInt(entry, "id", -1), reply::toInt(entry, "stars")});
    }
    return list;
}
