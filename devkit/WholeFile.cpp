#include "devkit/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::string readWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return "is a folder, not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return "";
}
