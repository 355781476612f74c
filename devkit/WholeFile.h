#pragma once

#include <cstddef>
#include <string>

// The most bytes a file the tools and the host read holds: one that goes on past it is no
// input of theirs (/dev/zero).
constexpr size_t kMostInputBytes = 16 * 1024 * 1024;

// Reads the file at `path` whole into `bytes`, as it is. Empty when it did; otherwise why
// not, to follow the path in a line: "is a folder, not a file" (a folder opens as a file
// that reads nothing, and would pass for an empty one), "cannot be read" or, for one that
// goes on past `most` bytes (a device that never ends, /dev/zero), "goes on past N bytes".
std::string readWholeFile(const std::string& path, std::string& bytes, size_t most = std::string::npos);

// A file another names, found from that one's folder unless its path is absolute.
std::string besideFile(const std::string& path, const std::string& named);
