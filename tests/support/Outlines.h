#pragma once

#include "Utils/Screen/CommonUtils.h"
#include "devkit/OutlineCopy.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {

// The label's outline copies, in the order they were drawn: what a test compares of two
// outlines, copy by copy.
inline std::vector<const engine::ui::Text*> outlineCopies(const engine::ui::Text* label) {
    std::vector<const engine::ui::Text*> copies;
    if (label == nullptr) return copies;
    for (const engine::Node* child : label->getChildren()) {
        const auto* copy = dynamic_cast<const engine::ui::Text*>(child);
        if (copy != nullptr && isTextStrokeCopyName(copy->getName())) copies.push_back(copy);
    }
    return copies;
}

// Passes when the label has its four outline copies and every one holds the text the
// label shows (a copy left from an earlier text draws that text behind the new one).
inline ::testing::AssertionResult outlinedWithItsText(const engine::ui::Text* label) {
    if (label == nullptr) return ::testing::AssertionFailure() << "no label";
    const std::vector<const engine::ui::Text*> copies = outlineCopies(label);
    for (const engine::ui::Text* copy : copies) {
        if (!isOutlineCopyOf(copy, label)) {
            return ::testing::AssertionFailure() << "the copy " << copy->getName() << " of \"" << label->getString()
                                                 << "\" holds \"" << copy->getString() << "\"";
        }
    }
    if (copies.size() != 4)
        return ::testing::AssertionFailure() << copies.size() << " outline copies under \"" << label->getString()
                                             << "\"";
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
