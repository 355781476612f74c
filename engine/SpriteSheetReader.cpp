/*
 * Turns a sprite sheet's property list into plain frame records. readSpriteSheet() settles the
 * format number first, because it decides which keys and value types readFormat() expects. Each
 * frame then has to pass sane() before it is accepted; otherwise only its name is kept, in the
 * refused list. Nothing here opens the picture, so the rectangles are checked against a general
 * size limit and not against the real sheet.
 */
#include "engine/SpriteSheetReader.h"

#include <cmath>
#include <cstdlib>

#include "engine/PictureHeader.h"

namespace engine {

namespace {

// The numbers of a text such as "{{2,4},{30,40}}"; false unless there are exactly `count`.
bool readNumbers(const Value& value, size_t count, float* out) {
    if (value.getType() != Value::Type::STRING) return false;
    const std::string& text = value.asString();
    size_t found = 0;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        // Braces, commas and spaces are only separators and their nesting is not checked:
        // "{{2,4},{30,40}}" reads as 2, 4, 30, 40.
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(cursor, &end);
        // Stops on text that is not a number, and on one number too many before it could be
        // written past the end of out.
        if (end == cursor || found == count) return false;
        out[found++] = number;
        cursor = end;
    }
    return found == count;
}

bool isNumber(const Value& value) {
    return value.getType() == Value::Type::INTEGER || value.getType() == Value::Type::DOUBLE;
}

// A missing key yields a shared empty Value, so callers can test the type without a separate
// lookup.
const Value& entry(const ValueMap& map, const char* key) {
    static const Value none;
    const auto found = map.find(key);
    return found != map.end() ? found->second : none;
}

// Format 0 stores eight separate numbers instead of brace texts, and has no rotation key, so
// rotated stays false.
bool readFormat0(const ValueMap& keys, SheetFrameKeys& out) {
    const char* const names[] = {"x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight"};
    float numbers[8];
    for (int i = 0; i < 8; ++i) {
        if (!isNumber(entry(keys, names[i]))) return false;
        numbers[i] = entry(keys, names[i]).asFloat();
    }
    out.rect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    out.offset = Vec2(numbers[4], numbers[5]);
    // The oldest tool wrote negative original sizes.
    out.originalSize = Size(std::fabs(numbers[6]), std::fabs(numbers[7]));
    return true;
}

bool readFormat(const ValueMap& keys, int format, SheetFrameKeys& out) {
    if (format == 0) return readFormat0(keys, out);
    // Formats 1 and 2 share their key names; format 3 has its own set.
    const bool three = format == 3;
    float rect[4], offset[2], original[2];
    if (!readNumbers(entry(keys, three ? "textureRect" : "frame"), 4, rect) ||
        !readNumbers(entry(keys, three ? "spriteOffset" : "offset"), 2, offset) ||
        !readNumbers(entry(keys, three ? "spriteSourceSize" : "sourceSize"), 2, original)) {
        return false;
    }
    out.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    out.offset = Vec2(offset[0], offset[1]);
    out.originalSize = Size(original[0], original[1]);
    // Format 1 never counts as rotated, even if the key is present.
    out.rotated = format != 1 && entry(keys, three ? "textureRotated" : "rotated").asBool();
    return true;
}

bool within(float value, float low) {
    // The finite test matters because strtof() also accepts texts such as "nan" and "inf".
    return std::isfinite(value) && value >= low && value <= static_cast<float>(kMaxPictureSide);
}

// Whole pixels later cut from these: every number must fit a picture.
bool sane(const SheetFrameKeys& frame) {
    // Offsets may be negative, down to -side, since a trimmed frame can lie to either side of the
    // centre; positions and sizes start at 0.
    const float side = static_cast<float>(kMaxPictureSide);
    return within(frame.rect.origin.x, 0) && within(frame.rect.origin.y, 0) && within(frame.rect.size.width, 0) &&
           within(frame.rect.size.height, 0) && within(frame.offset.x, -side) && within(frame.offset.y, -side) &&
           within(frame.originalSize.width, 0) && within(frame.originalSize.height, 0);
}

}  // namespace

bool readSpriteSheet(const ValueMap& list, SpriteSheetKeys& out, std::string& error) {
    // Clears results left from an earlier read, so a reused struct does not mix two sheets.
    out = SpriteSheetKeys();
    const Value& frames = entry(list, "frames");
    if (frames.getType() != Value::Type::MAP) {
        error = "no frames";
        return false;
    }
    const ValueMap& metadata = entry(list, "metadata").asValueMap();
    const Value& format = entry(metadata, "format");
    // A format that is missing or not a number is read as 0.
    const int number = isNumber(format) ? format.asInt() : 0;
    if (number < 0 || number > 3) {
        error = "unknown format " + std::to_string(number);
        return false;
    }
    const Value& picture = entry(metadata, "textureFileName");
    if (picture.getType() == Value::Type::STRING) out.textureFileName = picture.asString();
    for (const auto& named : frames.asValueMap()) {
        SheetFrameKeys frame;
        frame.name = named.first;
        // One bad frame does not stop the others. The type is tested first, so readFormat() is
        // only given real maps, and a half-filled record is discarded with the loop variable.
        if (named.second.getType() == Value::Type::MAP && readFormat(named.second.asValueMap(), number, frame) &&
            sane(frame)) {
            out.frames.push_back(frame);
        } else {
            out.refused.push_back(named.first);
        }
    }
    return true;
}

}  // namespace engine
