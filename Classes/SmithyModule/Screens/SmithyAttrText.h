#pragma once

#include "SmithyModule/SmithyTypes.h"

#include <string>

namespace engine::ui {
class Text;
}

// An increase counts only above this.
constexpr double kAttrEpsilon = 0.000001;

// Kinds 0 to 3 as whole numbers, the rates as percentages with two decimals.
std::string attrValueText(SMITHY_EQU_ATTR_TYPE type, double value);
// The same with a leading "+" when it is an increase.
std::string attrAddText(SMITHY_EQU_ATTR_TYPE type, double add);

// One attribute row of a page: name, value and increase, the value 10 after the name and
// the increase 20 after the value; a missing line (null) empties the three texts.
void showAttrLine(engine::ui::Text* name, engine::ui::Text* value, engine::ui::Text* add, const tagAttrParam* line,
                  bool addShown);
