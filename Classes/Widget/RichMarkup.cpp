/*
 * Splits marked-up text into lines and segments, and cleans foreign text so that it can be placed
 * inside such markup. parse goes from lines to segments and decides for each one whether it is
 * coloured text, a picture or plain text. safeText follows the same separators, so a change to the
 * markup in parse has to be made there too.
 */
#include "Widget/RichMarkup.h"

#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

std::vector<RichLine> RichMarkup::parse(const std::string& text, const engine::Color3B& defaultColour, bool pictures) {
    std::vector<RichLine> lines;
    std::vector<std::string> lineTexts;
    StringFormat::split(lineTexts, text, "/n");
    for (const std::string& lineText : lineTexts) {
        RichLine line;
        std::vector<std::string> segments;
        StringFormat::split(segments, lineText, "|");
        for (size_t index = 0; index < segments.size(); ++index) {
            const std::string& segment = segments[index];
            if (segment.empty()) continue;
            RichSegment piece;
            // The index comes from the split, not from the pieces kept, so a skipped segment
            // leaves a gap: in "a||b" the pieces have indexes 0 and 2.
            piece.index = static_cast<int>(index);
            piece.colour = defaultColour;
            // Colour is tested first: "FFFFFF::a;;2" is the text "a;;2".
            const size_t colon = segment.find("::");
            const size_t semi = segment.find(";;");
            if (colon != std::string::npos) {
                piece.colour = StringFormat::parseCsvStringToColor(segment.substr(0, colon));
                piece.text = segment.substr(colon + 2);
            } else if (pictures && semi != std::string::npos) {
                piece.kind = RichSegment::Kind::PICTURE;
                piece.picture = segment.substr(0, semi);
                // "x.png;;50" is cut to 20 copies; a count of 0 or below drops the segment on the
                // next line.
                piece.copies = std::min(leading::toInt(segment.c_str() + semi + 2), kMaxPictureCopies);
                if (piece.copies <= 0) continue;
                if (!isSafePicturePath(piece.picture)) {
                    engine::log("rich text: picture %s refused, only relative paths inside the resources",
                                piece.picture.c_str());
                    continue;
                }
            } else {
                piece.text = segment;
            }
            line.push_back(piece);
        }
        // A line without any piece is added as well, so blank lines keep their place in the
        // result.
        lines.push_back(line);
    }
    return lines;
}

std::string RichMarkup::safeText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '|') continue;
        // Compares with the last character kept, not the last one read, so a dropped character
        // cannot bring a pair together: "a:|:b" loses the bar and then the second colon, giving
        // "a:b".
        const char before = out.empty() ? '\0' : out.back();
        const bool pairs = (c == ':' || c == ';') && (before == c || out.empty());
        // Only the n of "/n" is dropped here, so "a/nb" becomes "a/b"; a slash left at the very
        // end goes in the trimming below.
        if (pairs || (c == 'n' && before == '/')) continue;
        out += c;
    }
    while (!out.empty() && (out.back() == ':' || out.back() == ';' || out.back() == '/')) out.pop_back();
    return out;
}

bool RichMarkup::isSafePicturePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    std::vector<std::string> parts;
    StringFormat::split(parts, path, "/");
    // Whole path parts are compared: "a/../b.png" is refused, while "a..b.png" passes.
    return std::none_of(parts.begin(), parts.end(), [](const std::string& part) { return part == ".."; });
}
