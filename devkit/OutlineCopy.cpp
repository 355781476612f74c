/*
 * A child counts only when its type, its name and its string all match, tested in that order.
 */
#include "devkit/OutlineCopy.h"

#include "Utils/Screen/CommonUtils.h"
#include "engine/ui/Text.h"

bool isOutlineCopyOf(const engine::Node* child, const engine::ui::Text* label) {
    const auto* copy = dynamic_cast<const engine::ui::Text*>(child);
    return copy != nullptr && isTextStrokeCopyName(copy->getName()) && copy->getString() == label->getString();
}
