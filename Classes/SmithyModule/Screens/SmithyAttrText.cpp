/*
 * Formats attribute numbers and lays out a row with them; showAttrLine takes its texts from the
 * two formatters, then places each label by the width of the one before.
 */
#include "SmithyModule/Screens/SmithyAttrText.h"

#include "engine/ui/Text.h"

#include <climits>
#include <cstdio>

std::string attrValueText(SMITHY_EQU_ATTR_TYPE type, double value) {
    char text[32];
    // Relies on the enum order, with the rates from HP_COE upward: 0.125 becomes 12.50%.
    if (type >= SMITHY_EQU_ATTR_TYPE_HP_COE) {
        std::snprintf(text, sizeof(text), "%0.2lf%%", value * 100);
    } else {
        // A table value beyond an int would make the cast undefined.
        const double whole = value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : value);
        // The cast drops the fraction, so 12.9 shows as 12.
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(whole));
    }
    return text;
}

std::string attrAddText(SMITHY_EQU_ATTR_TYPE type, double add) {
    const std::string text = attrValueText(type, add);
    return add > kAttrEpsilon ? "+" + text : text;
}

void showAttrLine(engine::ui::Text* name, engine::ui::Text* value, engine::ui::Text* add, const tagAttrParam* line,
                  bool addShown) {
    if (name == nullptr || value == nullptr || add == nullptr) return;
    if (line == nullptr) {
        name->setString("");
        value->setString("");
        add->setString("");
        return;
    }
    name->setString(line->strName);
    value->setString(attrValueText(line->eType, line->dValue));
    add->setString(attrAddText(line->eType, line->dAdd));
    add->setVisible(addShown);
    add->setOpacity(255);
    // Widths are valid only once the strings are set. A name at x 100, 60 wide, puts the value at
    // 170; if that is 40 wide, the increase goes to 230.
    value->setPosition(name->getPosition() + engine::Vec2(name->getContentSize().width + 10, 0));
    add->setPosition(value->getPosition() + engine::Vec2(value->getContentSize().width + 20, 0));
}
