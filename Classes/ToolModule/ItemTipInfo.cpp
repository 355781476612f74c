/*
 * Builds the tip in one pass: it reads the item's table row, lets the dictionary replace the name
 * or description for a few ids, measures the description and derives the panel size and the
 * positions inside it from that height. Initialisation has to come first, since initUi centres the
 * panel in the layer's own size. The item id is stored before the kind is worded, because the
 * equipment branch looks that id up again. A missing table row still gives a tip, with blank table
 * texts and the default colour.
 */
#include "ToolModule/ItemTipInfo.h"

#include "ToolModule/ToolModel.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringsFile.h"
#include "Widget/ActionCreator.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kPanelImage = "Image/Icon/global/img_Tips_di3.png";
const char* const kDividerImage = "Image/Icon/global/img_tanchukuang1_line.png";
const char* const kHintImage = "Image/Icon/global/img_dianjikongbai2.png";
const engine::Color3B kCaptionColour(244, 234, 122);
const engine::Color3B kDescriptionColour(172, 146, 126);
// Serves both the line estimate and the drawn text area; if the two differed, the panel would no
// longer fit the text.
constexpr float kWrapWidth = 245.0f;
constexpr float kDescriptionFontSize = 22.0f;
constexpr float kOwnedRight = 278.0f;

// Names and descriptions the item table does not carry.
bool takesNameFromStrings(int id) { return id == 31017 || id == 31033; }
bool takesDescriptionFromStrings(int id) {
    static const int ids[] = {73001, 73004, 73007, 73012, 73016, 73018};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The description's height: 45 when empty, else 25 per line of 245 points plus 75.
float descriptionHeight(const std::string& text) {
    // Without a text area the label is not wrapped, so its width over the wrap width estimates the
    // lines. Font and size have to match the drawn description. A width of 600 gives 2.45, rounded
    // up to 3 lines, then 105 and finally 150.
    engine::ui::Text* scratch = engine::ui::Text::create(text, "", kDescriptionFontSize);
    const int lines = static_cast<int>(std::ceil(scratch->getContentSize().width / kWrapWidth));
    float height = std::max(45.0f, 25.0f * lines + 30.0f);
    // A single line already reaches 55, so only empty text stays at 45 and misses this addition.
    if (height > 45.0f) height += 45.0f;
    return height;
}

engine::ui::Text* label(const std::string& text, const std::string& font, float size, const engine::Color3B& colour,
                        const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::ui::Text* out = engine::ui::Text::create(text, font, size);
    out->setColor(colour);
    out->setAnchorPoint(anchor);
    out->setPosition(position);
    return out;
}

}  // namespace

ItemTipInfo* ItemTipInfo::create(int id) {
    ItemTipInfo* tip = engine::createInitialised(new ItemTipInfo());
    if (tip == nullptr) return nullptr;
    tip->initUi(id);
    tip->setClickEmptyDispose(true);
    return tip;
}

void ItemTipInfo::initUi(int id) {
    mId = id;
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(id), "ItemTipInfo", DATA_TOOL, id);
    const auto column = [row](const char* name) { return row != nullptr ? row->getStringData(name) : std::string(); };
    const std::string tableDescription = column("itemInfo");
    std::string name = column("itemName");
    std::string description = tableDescription;
    if (takesNameFromStrings(id)) {
        name = StringsFile::text(id);
        description = StringsFile::text(std::to_string(id) + "itemInfo");
    } else if (takesDescriptionFromStrings(id)) {
        // The bare id is the key of the description here, while for the two ids above it is the
        // key of the name and the description has a key such as 31017itemInfo.
        description = StringsFile::text(id);
    }
    // The height follows the table's text except where the dictionary gives both.
    const float height = descriptionHeight(takesNameFromStrings(id) ? description : tableDescription);

    const engine::Size layer = getContentSize();
    mPanel = engine::ui::ImageView::create(kPanelImage);
    mPanel->setScale9Enabled(true);
    // The 115 is 100 from the panel's top to the kind row, 13 from there to the description and 2
    // below it. With a height of 150 the panel is 265 tall, the row sits at 165 and the
    // description runs from 152 down to 2.
    mPanel->setContentSize(engine::Size(kPanelWidth, height + 115));
    mPanel->setPosition(engine::Vec2(layer.width / 2, layer.height / 2));
    addChild(mPanel);
    ActionCreator::runCommBtnAction(mPanel, nullptr);
    const engine::Size panel = mPanel->getContentSize();

    const int quality = row != nullptr ? row->getIntData("itemQua") : -1;
    mPanel->addChild(label(name, "", 26, getItemQuaColor(quality), engine::Vec2(0.5f, 0.5f),
                           engine::Vec2(panel.width / 2, panel.height - 45)));

    engine::ui::ImageView* divider = engine::ui::ImageView::create(kDividerImage);
    divider->setPosition(engine::Vec2(panel.width * 3 / 10, panel.height - 65));
    divider->setScale(0.8f);
    mPanel->addChild(divider);

    const std::string font = SystemUtils::getFontFileName();
    const float rowY = panel.height - 100;
    const int kind = row != nullptr ? row->getIntData("itemTyp") : -1;
    // Without a row the kind stays blank; passing -1 on would word it with the fallback text
    // 20092.
    engine::ui::Text* kindLabel = label(row != nullptr ? getItemTypeStr(kind) : "", font, 22, kCaptionColour,
                                        engine::Vec2(0, 0), engine::Vec2(38, rowY));
    mPanel->addChild(kindLabel);

    const tagTOOL_INFO* owned = ToolModel::getInstance()->GetToolInfoBytemplateId(id);
    engine::ui::Text* count =
        label(owned != nullptr ? std::to_string(owned->stack) : "", font, 21, engine::Color3B(255, 255, 255),
              engine::Vec2(1, 0), engine::Vec2(kOwnedRight, rowY));
    count->setVisible(owned != nullptr);
    mPanel->addChild(count);
    const std::string caption = owned != nullptr ? DataManager::getInstance()->searchCommonTexdtById(20081) : "";
    // The caption ends where the count begins, so the count has to be built first: a count 30 wide
    // puts the caption's right edge at 248.
    mPanel->addChild(label(caption, font, 22, kCaptionColour, engine::Vec2(1, 0),
                           engine::Vec2(kOwnedRight - count->getContentSize().width, rowY)));

    engine::ui::Text* text = label("      " + description, "", kDescriptionFontSize, kDescriptionColour,
                                   engine::Vec2(0, 1), kindLabel->getPosition() - engine::Vec2(0, 13));
    text->setTextAreaSize(engine::Size(kWrapWidth, height));
    mPanel->addChild(text);

    engine::ui::ImageView* hint = engine::ui::ImageView::create(kHintImage);
    hint->setPosition(engine::Vec2(layer.width / 2, hint->getContentSize().height));
    addChild(hint);
}

engine::Color3B ItemTipInfo::getItemQuaColor(int qua) {
    switch (qua) {
        case 2: return engine::Color3B(69, 225, 109);
        case 3: return engine::Color3B(54, 209, 242);
        case 4: return engine::Color3B(193, 105, 255);
        case 5: return engine::Color3B(255, 193, 59);
        default: return engine::Color3B(255, 255, 255);
    }
}

std::string ItemTipInfo::getItemTypeStr(int kind) const {
    DataManager* tables = DataManager::getInstance();
    switch (kind) {
        case 1: return tables->searchCommonTexdtById(20082);
        case 2: {
            // Kind 2 is worded by its equipment part, found under the same id in the equipment
            // table; a missing row leaves it blank.
            RowData* equipment =
                rowOrLog(tables->getDTEquipment()->searchDataById(mId), "ItemTipInfo", DATA_EQUIPMENT, mId);
            return equipment != nullptr ? getPartTypeStr(equipment->getIntData("partTyp")) : "";
        }
        case 3: return tables->searchCommonTexdtById(20083);
        case 4: return tables->searchCommonTexdtById(20084);
        case 5: return "";
        default:
            // Kinds 6 to 12 map to the consecutive texts 20085 to 20091, so kind 8 reads 20087.
            // Anything else reaching here, zero and negatives included, gets 20092.
            if (kind >= 6 && kind <= 12) return tables->searchCommonTexdtById(20085 + kind - 6);
            return tables->searchCommonTexdtById(20092);
    }
}

std::string ItemTipInfo::getPartTypeStr(int part) {
    // Parts 1 to 6 map to texts 20093 to 20098; the check keeps other values from reading
    // unrelated texts.
    if (part < 1 || part > 6) return "";
    return DataManager::getInstance()->searchCommonTexdtById(20093 + part - 1);
}
