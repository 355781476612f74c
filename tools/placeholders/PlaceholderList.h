#pragma once

#include <optional>
#include <string>
#include <vector>

// The list of placeholder pictures: one picture a line, "<path> <width> <height>", the path
// below the resource folder and ending in .png or .jpg; "#" starts a comment, blank lines
// are skipped.
struct Placeholder {
    std::string path;
    int width = 0;
    int height = 0;
};

// Nothing, with `error` naming the line and what is wrong with it, for a list that is not
// of that form or names a path twice.
std::optional<std::vector<Placeholder>> readPlaceholderList(const std::string& text, std::string& error);
