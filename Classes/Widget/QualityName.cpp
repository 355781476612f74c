/*
 * Writes a name into a label and colours it by quality, looking the text and outline colours up in
 * a fixed table.
 */
#include "Widget/QualityName.h"

#include "Utils/Screen/CommonUtils.h"
#include "engine/ui/Text.h"

#include <iterator>

namespace {

struct QualityColour {
    engine::Color3B text;
    engine::Color3B outline;
};

// Row order is the quality, starting at 1: quality 3 reads index 2, text (132, 255, 239). The
// range check takes its upper limit from the table's size, so an added row extends the accepted
// qualities by itself.
const QualityColour kQualityColours[] = {
    {engine::Color3B(255, 255, 255), engine::Color3B(98, 62, 23)},
    {engine::Color3B(169, 255, 93), engine::Color3B(16, 96, 20)},
    {engine::Color3B(132, 255, 239), engine::Color3B(43, 63, 130)},
    {engine::Color3B(231, 157, 255), engine::Color3B(65, 23, 107)},
    {engine::Color3B(250, 255, 106), engine::Color3B(101, 39, 12)},
    {engine::Color3B(255, 0, 0), engine::Color3B(99, 6, 6)},
};

}  // namespace

void setQualityName(engine::ui::Text* label, const std::string& name, int quality) {
    if (label == nullptr) return;
    // Values outside the table, such as 0 or 7, are turned away before the index is formed.
    if (quality < 1 || quality > static_cast<int>(std::size(kQualityColours))) {
        setTextKeepingOutline(label, name);
        return;
    }
    const QualityColour& colour = kQualityColours[quality - 1];
    label->setTextColor(engine::Color4B(colour.text.r, colour.text.g, colour.text.b, 255));
    setTextOutlined(label, name, colour.outline, 2.0f);
}
