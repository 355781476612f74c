#pragma once

class RowData;

#include <string>

// The eleven star attributes: their Star-table columns, their icons by the player's sex
// and the texts every star screen shows of them.
constexpr int kStarAttributeCount = 11;
extern const char* const StarAttribute[kStarAttributeCount];
extern const char* const StarMaleAttributeNameImg[kStarAttributeCount];
extern const char* const StarFeMaleAttributeNameImg[kStarAttributeCount];

namespace starattr {

// The common text that names attribute `index`.
constexpr int kFirstNameText = 20153;
// The icon of attribute `index` for the player's sex field (0 male).
const char* icon(int index, int sex);
// "+12" for 12.7, "+5.00%" for 0.05.
std::string valueText(float value);
// What lighting `star` added to attribute `index`: its value less the one of `before`, or
// its own value when there is no star before it. 0 without `star`.
float gain(const RowData* star, const RowData* before, int index);
// The first attribute, from `from` on, whose gain is positive; -1 when none.
int firstGain(const RowData* star, const RowData* before, int from = 0);

}  // namespace starattr
