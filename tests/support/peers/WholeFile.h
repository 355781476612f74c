#pragma once

#include <string>

// The bytes of a file, read as they are; false when it can't be opened or is a folder.
bool readWholeFile(const std::string& path, std::string& bytes);
