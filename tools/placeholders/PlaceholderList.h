#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The list of placeholder pictures: one picture a line, "<path> <width> <height>", the path
// below the resource folder and ending in .png or .jpg, and for a see-through PNG (a shade, a
// shadow, a glow) "alpha <0-255>" after the size; "#" starts a comment, blank lines are
// skipped. A path may name many pictures: "{3-7}" stands for each whole number from 3 to
// 7, "{TABLE.column}" for each cell of that column of the sample table TABLE but empty ones
// and "-1"; a path with two of them names every pair. A line of one picture gives its own size
// to a picture a line with braces names too.
struct Placeholder {
    std::string path;
    int width = 0;
    int height = 0;
    // Of every pixel; 255 is opaque.
    int alpha = 255;
};

// The CSV text of the sample table of that name ("OPEN_FUNCTION"), nothing without one.
using TableText = std::function<std::optional<std::string>(const std::string& table)>;

// Nothing, with `error` naming the line and what is wrong with it, for a list that is not
// of that form, or whose lines of one picture, or lines with braces, give a path two sizes or
// two alphas.
std::optional<std::vector<Placeholder>> readPlaceholderList(const std::string& text, const TableText& tables,
                                                            std::string& error);
