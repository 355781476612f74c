/*
 * Checks a destination folder before use, making at most one directory, and reports trouble as
 * text, with an empty string for success.
 */
#include "devkit/OutputFolder.h"

#include <filesystem>
#include <system_error>

std::string OutputFolder::prepare(const std::string& folder) {
    namespace fs = std::filesystem;
    // With its slash, "out/" would have "out" itself as parent, and the parent test below would
    // fail. A lone "/" stays.
    std::string named = folder;
    while (named.size() > 1 && named.back() == '/') named.pop_back();
    const fs::path path(named);
    std::error_code failed;
    if (fs::is_directory(path, failed)) return "";
    if (fs::exists(path, failed)) return "it is a file, not a folder";
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(parent, failed)) {
        return "no folder " + parent.string() + " holds it (only the last folder named is made)";
    }
    // False without an error means the folder appeared since the check, which is as good.
    if (!fs::create_directory(path, failed) && failed) return "it cannot be made: " + failed.message();
    return "";
}

std::string OutputFolder::prepareFor(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const std::string unusable = folder.empty() ? "" : prepare(folder);
    return unusable.empty() ? "" : "its folder " + folder + ": " + unusable;
}
