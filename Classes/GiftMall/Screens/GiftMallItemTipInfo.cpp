/*
 * Builds the tip box from code, without a layout file. The text is measured first, and its height
 * sizes the box; the title, the divider and the body are then placed downwards from the box's top
 * edge.
 */
#include "GiftMall/Screens/GiftMallItemTipInfo.h"

#include "ToolModule/ItemTipInfo.h"
#include "Utils/Device/SystemUtils.h"
#include "Widget/ActionCreator.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBoxImage = "Image/Icon/global/img_Tips_di3.png";
const char* const kDividerImage = "Image/Icon/global/img_tanchukuang1_line.png";
const char* const kHintImage = "Image/Icon/global/img_dianjikongbai2.png";
const engine::Color3B kBodyColour(172, 146, 126);

}  // namespace

GiftMallItemTipInfo* GiftMallItemTipInfo::create(std::string name, std::string text) {
    // initUi runs only after the layer has been initialised, because it centres the box by the
    // layer's content size.
    GiftMallItemTipInfo* tip = engine::createInitialised(new GiftMallItemTipInfo());
    if (tip == nullptr) return nullptr;
    tip->initUi(name, text);
    tip->setClickEmptyDispose(true);
    return tip;
}

engine::Color3B GiftMallItemTipInfo::getItemQuaColor(int quality) { return ItemTipInfo::getItemQuaColor(quality); }

// Estimates the wrapped lines from the width of the text on a single line: a width of 500 gives
// ceil(500 / 245) = 3 lines and 3 * 25 + 30 = 105. An empty text gives 30, which is raised to 45.
float GiftMallItemTipInfo::textHeight(const std::string& text) {
    const float width = engine::ui::TextMetrics::measure(text, kBodyFontSize).width;
    const float lines = std::ceil(width / kWrapWidth);
    return std::max(45.0f, lines * 25.0f + 30.0f);
}

void GiftMallItemTipInfo::initUi(const std::string& name, const std::string& text) {
    const std::string font = SystemUtils::getFontFileName();
    const float height = textHeight(text);
    const engine::Size layer = getContentSize();

    mBox = engine::ui::ImageView::create(kBoxImage);
    mBox->setScale9Enabled(true);
    // The extra 115 holds the 80 above the body, where title and divider sit, and 35 below it. A
    // body of 105 makes a box of 220.
    mBox->setContentSize(engine::Size(kBoxWidth, height + 115));
    mBox->setPosition(engine::Vec2(layer.width / 2, layer.height / 2));
    addChild(mBox);
    ActionCreator::runCommBtnAction(mBox, nullptr);
    const engine::Size box = mBox->getContentSize();

    engine::ui::Text* title = engine::ui::Text::create(name, font, 26);
    title->setColor(getItemQuaColor(1));
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    title->setPosition(engine::Vec2(box.width / 2, box.height - 45));
    mBox->addChild(title);

    engine::ui::ImageView* divider = engine::ui::ImageView::create(kDividerImage);
    divider->setPosition(engine::Vec2(box.width * 3 / 10, box.height - 65));
    divider->setScale(0.8f);
    mBox->addChild(divider);

    mBody = engine::ui::Text::create("    " + text, font, kBodyFontSize);
    // Turns off sizing by content, so that the area set next applies and the text wraps at
    // kWrapWidth.
    mBody->ignoreContentAdaptWithSize(false);
    mBody->setTextAreaSize(engine::Size(kWrapWidth, height));
    mBody->setColor(kBodyColour);
    // Anchored at its top left corner, the body keeps its distance of 80 from the box's top
    // whatever its height.
    mBody->setAnchorPoint(engine::Vec2(0, 1));
    mBody->setPosition(engine::Vec2(38, box.height - 80));
    mBox->addChild(mBody);

    engine::ui::ImageView* hint = engine::ui::ImageView::create(kHintImage);
    hint->setPosition(engine::Vec2(layer.width / 2, hint->getContentSize().height));
    addChild(hint);
}
