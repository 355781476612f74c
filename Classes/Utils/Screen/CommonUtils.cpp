/*
 * Outlines text labels, greys images, and reads and formats the device's time. An outline is four
 * coloured copies of the label, added as named children behind it, and those names are how later
 * calls find, compare, measure or remove them. The copies hold their own string and style, so a
 * change to the label does not reach them until they are rebuilt. The date functions take local
 * time from the device clock and the words for month and day from the data tables.
 */
#include "Utils/Screen/CommonUtils.h"

#include <cstdint>
#include <cstdio>

#include "Utils/Device/SystemUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/DeviceClock.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kTextMonth = 10189;
constexpr int kTextDay = 10190;
constexpr int kReversedDateChannel = 1006;

// One outline copy: its child name and its direction from the centre, in units of the outline's
// width.
struct StrokeCopy {
    const char* name;
    float dx;
    float dy;
};

// The copies that stand the outline's width left and right of the label's centre.
constexpr const char* kLeftCopyName = "CHILD_LEFT";
constexpr const char* kRightCopyName = "CHILD_RIGHT";

const StrokeCopy kStrokeCopies[] = {
    {"CHILD_UP", 0.0f, 1.0f},
    {"CHILD_DOWN", 0.0f, -1.0f},
    {kLeftCopyName, -1.0f, 0.0f},
    {kRightCopyName, 1.0f, 0.0f},
};

void removeStrokeCopies(engine::ui::Text* text) {
    for (const StrokeCopy& copy : kStrokeCopies) text->removeChildByName(copy.name, true);
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

}  // namespace

// Rebuilds the outline from the label's present string, font, size and alignment, so it has to be
// called after those are set.
void setTextAddStroke(engine::ui::Text* text, const engine::Color3B& color, float width) {
    if (text == nullptr) return;
    const bool ignoreSize = text->isIgnoreContentAdaptWithSize();
    const engine::Size contentSize = text->getContentSize();
    const engine::Size customSize = text->getCustomSize();
    // Old copies go first; otherwise repeated calls would pile up children under the same names.
    removeStrokeCopies(text);

    const engine::Vec2 centre(contentSize.width / 2.0f, contentSize.height / 2.0f);
    for (const StrokeCopy& copy : kStrokeCopies) {
        engine::ui::Text* outline =
            engine::ui::Text::create(text->getString(), text->getFontName(), text->getFontSize());
        outline->ignoreContentAdaptWithSize(ignoreSize);
        // A label that sizes itself passes on its measured size, one with a fixed box passes on
        // that box, so the text wraps and aligns alike in the copies.
        outline->setContentSize(ignoreSize ? contentSize : customSize);
        outline->setTextHorizontalAlignment(text->getTextHorizontalAlignment());
        outline->setTextVerticalAlignment(text->getTextVerticalAlignment());
        outline->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
        outline->setPosition(engine::Vec2(centre.x + copy.dx * width, centre.y + copy.dy * width));
        text->addChild(outline, -1, copy.name);
    }
}

// Compares each copy with what setTextAddStroke would make and rebuilds all four at the first
// difference, which spares unchanged labels the cost of new children. The two functions must stay
// in step: a property set there differently from the test here would cause a rebuild on every
// call.
void outlineIfChanged(engine::ui::Text* text, const engine::Color3B& color, float width) {
    if (text == nullptr) return;
    const bool ignoreSize = text->isIgnoreContentAdaptWithSize();
    const engine::Size contentSize = text->getContentSize();
    const engine::Vec2 centre(contentSize.width / 2.0f, contentSize.height / 2.0f);
    const engine::Color4B colour(color.r, color.g, color.b, 255);
    for (const StrokeCopy& copy : kStrokeCopies) {
        const auto* outline = dynamic_cast<const engine::ui::Text*>(text->getChildByName(copy.name));
        const bool same =
            outline != nullptr && outline->getLocalZOrder() == -1 && outline->getString() == text->getString() &&
            outline->getFontName() == text->getFontName() && outline->getFontSize() == text->getFontSize() &&
            outline->isIgnoreContentAdaptWithSize() == ignoreSize &&
            outline->getContentSize() == (ignoreSize ? contentSize : text->getCustomSize()) &&
            outline->getTextHorizontalAlignment() == text->getTextHorizontalAlignment() &&
            outline->getTextVerticalAlignment() == text->getTextVerticalAlignment() &&
            outline->getTextColor() == colour &&
            outline->getPosition() == engine::Vec2(centre.x + copy.dx * width, centre.y + copy.dy * width);
        if (!same) {
            setTextAddStroke(text, color, width);
            return;
        }
    }
}

void setTextOutlined(engine::ui::Text* text, const std::string& string, const engine::Color3B& color, float width) {
    if (text == nullptr) return;
    // The string goes in first, since the comparison uses the label's new text and size.
    text->setString(string);
    outlineIfChanged(text, color, width);
}

void setTextWithoutOutline(engine::ui::Text* text, const std::string& string) {
    if (text == nullptr) return;
    removeStrokeCopies(text);
    text->setString(string);
}

// Recovers colour and width from the existing copies, so the caller need not know them. A label
// without copies only gets the new string.
void setTextKeepingOutline(engine::ui::Text* text, const std::string& string) {
    if (text == nullptr) return;
    const TextOutline outline = outlineOf(text);
    text->setString(string);
    if (outline.copies == 0) return;
    setTextAddStroke(text, engine::Color3B(outline.colour.r, outline.colour.g, outline.colour.b), outline.width);
}

bool isTextStrokeCopyName(const std::string& name) {
    for (const StrokeCopy& copy : kStrokeCopies) {
        if (name == copy.name) return true;
    }
    return false;
}

TextOutline outlineOf(const engine::ui::Text* label) {
    TextOutline outline;
    if (label == nullptr) return outline;
    for (const StrokeCopy& copy : kStrokeCopies) {
        const auto* child = dynamic_cast<const engine::ui::Text*>(label->getChildByName(copy.name));
        if (child == nullptr) continue;
        ++outline.copies;
        // The last copy found decides the colour; setTextAddStroke gives all four the same one.
        outline.colour = child->getTextColor();
    }
    const engine::Node* left = label->getChildByName(kLeftCopyName);
    const engine::Node* right = label->getChildByName(kRightCopyName);
    // Half the distance between the side copies. On a label 100 wide with an outline of 2 they
    // stand at 48 and 52, which gives 2. If either is missing, the width keeps its default.
    if (left != nullptr && right != nullptr) outline.width = (right->getPositionX() - left->getPositionX()) / 2.0f;
    return outline;
}

void setSpriteGray(engine::Node* node, bool gray) {
    // The cast yields null for a null node and for one that is not a Sprite, so both are ignored.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite != nullptr) sprite->setGrey(gray);
}

void setImageGray(engine::ui::ImageView* image, bool gray) {
    if (image != nullptr) setSpriteGray(image->getVirtualRenderer(), gray);
}

long secondNow() { return static_cast<long>(engine::DeviceClock::nowSeconds()); }

float getCurrTime() {
    const engine::TimeValue now = engine::DeviceClock::now();
    // Milliseconds are kept modulo 2^32 and then read as signed, so the result can be negative:
    // 3,000,000 seconds give -1,294,967,296.
    const uint32_t millis = static_cast<uint32_t>(now.seconds) * 1000u;
    return static_cast<float>(static_cast<int32_t>(millis)) + static_cast<float>(now.microseconds) / 1000.0f;
}

std::tm getNowTime() {
    std::tm local = engine::DeviceClock::localTime(engine::DeviceClock::nowSeconds());
    // Shifts the fields to calendar numbers, January being 1. The result no longer follows the
    // std::tm convention and must not go to mktime or strftime.
    local.tm_year += 1900;
    local.tm_mon += 1;
    return local;
}

std::string formatTime(int seconds, char separator) {
    if (seconds < 0) return std::string();
    char text[48];
    // 3725 with ':' gives 01:02:05. Hours are not cut at a day, so 360000 gives 100:00:00.
    std::snprintf(text, sizeof(text), "%02d%c%02d%c%02d", seconds / 3600, separator, seconds % 3600 / 60, separator,
                  seconds % 60);
    return text;
}

std::string convertCurrDateBycSec(long seconds) {
    const std::tm local = engine::DeviceClock::localTime(seconds);
    const std::string month = std::to_string(local.tm_mon + 1);
    const std::string day = twoDigits(local.tm_mday);
    const std::string clock = twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min);
    DataManager* data = DataManager::getInstance();
    const std::string monthWord = data->searchCommonTexdtById(kTextMonth);
    const std::string dayWord = data->searchCommonTexdtById(kTextDay);
    // This channel reads time, day, month. For 5 March, 14:07, with the words written as D and M,
    // it gets 14:07D05M3 and the others 3M05D14:07; the month is not padded.
    if (SystemUtils::getChannelId() == kReversedDateChannel) return clock + dayWord + day + monthWord + month;
    return month + monthWord + day + dayWord + clock;
}
