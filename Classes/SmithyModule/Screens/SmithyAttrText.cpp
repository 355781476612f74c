#include "SmithyModule/Screens/SmithyAttrText.h"

#include <climits>
#include <cstdio>

std::string attrValueText(SMITHY_EQU_ATTR_TYPE type, double value) {
    char text[32];
    if (type >= SMITHY_EQU_ATTR_TYPE_HP_COE) {
        std::snprintf(text, sizeof(text), "%0.2lf%%", value * 100);
    } else {
        // A table value beyond an int would make the cast undefined.
        const double whole = value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : value);
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(whole));
    }
    return text;
}

std::string attrAddText(SMITHY_EQU_ATTR_TYPE type, double add) {
    const std::string text = attrValueText(type, add);
    return add > kAttrEpsilon ? "+" + text : text;
}
