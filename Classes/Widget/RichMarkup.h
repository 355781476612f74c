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
    // A player's text made fit to stand inside markup: no "|", "::", ";;" or "/n" left, no
    // ":" or ";" first and no ":", ";" or "/" last, so that it never ends a segment, starts a
    // line, a colour or a picture with what stands beside it.
    static std::string safeText(const std::string& text);

private:
    static bool isSafePicturePath(const std::string& path);
};
