#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

// The markup of the game's rich texts: "/n" ends a line, "|" a segment; "RRGGBB::text" is
// coloured text, "path;;count" (where pictures are allowed) that many copies of a picture,
// anything else plain text in the default colour. Empty segments give nothing but keep
// their place in the count of the line.
struct RichSegment {
    enum class Kind { TEXT, PICTURE };

    Kind kind = Kind::TEXT;
    int index = 0;  // within its line, empty segments counted
    engine::Color3B colour;
    std::string text;     // TEXT
    std::string picture;  // PICTURE
    int copies = 0;       // PICTURE, 1 to kMaxPictureCopies
};

using RichLine = std::vector<RichSegment>;

class RichMarkup {
public:
    // Picture segments come from server texts: a count above this is cut to it.
    static constexpr int kMaxPictureCopies = 20;

    // One entry per line, in order. A picture segment whose path is absolute, goes up
    // ("..") or whose count is not above 0 gives nothing (the path refusal is logged).
    static std::vector<RichLine> parse(const std::string& text, const engine::Color3B& defaultColour, bool pictures);
    // A text from outside (a player's name) made safe to put into markup: its "|", ":",
    // ";" and "/" become their full-width look-alikes, so it can never end a segment,
    // start a line, a colour or a picture, whatever stands around it.
    static std::string literal(const std::string& text);

private:
    static bool isSafePicturePath(const std::string& path);
};
