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

std::string besideFile(const std::string& path, const std::string& named) {
    const size_t slash = path.rfind('/');
    const bool relative = !named.empty() && named[0] != '/' && slash != std::string::npos;
    return relative ? path.substr(0, slash + 1) + named : named;
}
