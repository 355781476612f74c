#pragma once

#include "SmithyModule/SmithyTypes.h"

#include <string>

// An increase counts only above this.
constexpr double kAttrEpsilon = 0.000001;

// Kinds 0 to 3 as whole numbers, the rates as percentages with two decimals.
std::string attrValueText(SMITHY_EQU_ATTR_TYPE type, double value);
// The same with a leading "+" when it is an increase.
std::string attrAddText(SMITHY_EQU_ATTR_TYPE type, double add);
