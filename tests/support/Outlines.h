#pragma once

#include "Utils/Screen/CommonUtils.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace support {

// Passes when the label has its four outline copies and every one holds the text the
// label shows (a copy left from an earlier text draws that text behind the new one).
inline ::testing::AssertionResult outlinedWithItsText(const engine::ui::Text* label) {
    if (label == nullptr) return ::testing::AssertionFailure() << "no label";
    for (const engine::Node* child : label->getChildren()) {
        if (!isTextStrokeCopyName(child->getName())) continue;
        if (!isOutlineCopyOf(child, label)) {
            const auto* copy = dynamic_cast<const engine::ui::Text*>(child);
            return ::testing::AssertionFailure() << "the copy " << child->getName() << " of \"" << label->getString()
                                                 << "\" holds \"" << (copy != nullptr ? copy->getString() : "") << "\"";
        }
    }
    const int copies = outlineOf(label).copies;
    if (copies != 4)
        return ::testing::AssertionFailure() << copies << " outline copies under \"" << label->getString() << "\"";
    return ::testing::AssertionSuccess();
}

// Passes when no outline copy is left under the label.
inline ::testing::AssertionResult withoutOutline(const engine::ui::Text* label) {
    if (label == nullptr) return ::testing::AssertionFailure() << "no label";
    const int copies = outlineOf(label).copies;
    if (copies != 0) {
        return ::testing::AssertionFailure() << "\"" << label->getString() << "\" keeps " << copies << " outline copies";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace support
