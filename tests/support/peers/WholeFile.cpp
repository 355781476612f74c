#include "support/peers/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool readWholeFile(const std::string& path, std::string& bytes) {
    // A folder opens as a file that reads nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return true;
}
