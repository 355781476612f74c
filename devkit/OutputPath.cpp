/*
 * Compares paths as places on disk, not as strings, and returns a refusal as a line of text, empty
 * when there is none. The file check builds on the general one and adds the folder test; the
 * containment test climbs from the inner path towards the root.
 */
#include "devkit/OutputPath.h"

#include <filesystem>
#include <system_error>

namespace {

// From the working folder, links resolved as far as the path is there; empty when it cannot be.
std::filesystem::path placeOf(const std::string& path) {
    std::error_code failed;
    const std::filesystem::path place =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, failed), failed);
    // An empty path marks failure, and within() then answers false.
    return failed ? std::filesystem::path() : place;
}

bool samePlace(const std::string& one, const std::string& other) {
    namespace fs = std::filesystem;
    std::error_code failed;
    // One device and inode, where both are there.
    if (fs::equivalent(one, other, failed)) return true;
    // From the working folder, so that "x" and "./x" are one place before either is there.
    const fs::path first = fs::weakly_canonical(fs::absolute(one, failed), failed);
    if (failed) return false;
    const fs::path second = fs::weakly_canonical(fs::absolute(other, failed), failed);
    return !failed && first == second;
}

}  // namespace

std::string OutputPath::refusal(const std::string& what, const std::string& path, const std::vector<Input>& inputs) {
    if (path.empty()) return what + " is an empty path; give one";
    // Only a start of "--" is refused, so "-x" passes here.
    if (path.rfind("--", 0) == 0) return what + " " + path + " is an option, not a path; give one";
    for (const Input& input : inputs) {
        // An input with an empty path was not given and can match nothing.
        if (!input.path.empty() && samePlace(path, input.path)) {
            return what + " " + path + " is its " + input.what + "; give another";
        }
    }
    return "";
}

std::string OutputPath::fileRefusal(const std::string& what, const std::string& path, const std::vector<Input>& inputs) {
    const std::string wrong = refusal(what, path, inputs);
    std::error_code failed;
    if (wrong.empty() && std::filesystem::is_directory(path, failed)) return what + " " + path + " is a folder; give a file";
    return wrong;
}

bool OutputPath::within(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) return false;
    if (samePlace(path, folder)) return true;
    const std::filesystem::path inner = placeOf(path);
    const std::filesystem::path outer = placeOf(folder);
    if (inner.empty() || outer.empty()) return false;
    // Climbing whole components keeps "/w/out2/a" from counting as under "/w/out", which a
    // comparison of leading text would allow.
    for (std::filesystem::path up = inner.parent_path(); !up.empty(); up = up.parent_path()) {
        // A folder ending in a slash has an empty file name: "/w/out/" is matched through its
        // parent, "/w/out".
        if (up == outer || (outer.filename().empty() && up == outer.parent_path())) return true;
        // The root is its own parent, so without this the climb would never end.
        if (up == up.parent_path()) break;
    }
    return false;
}
