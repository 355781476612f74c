#include "devkit/OutputPath.h"

#include <filesystem>
#include <system_error>

namespace {

bool samePlace(const std::string& one, const std::string& other) {
    namespace fs = std::filesystem;
    std::error_code failed;
    // One device and inode, where both are there.
    if (fs::equivalent(one, other, failed)) return true;
    const fs::path first = fs::weakly_canonical(one, failed);
    if (failed) return false;
    const fs::path second = fs::weakly_canonical(other, failed);
    return !failed && first == second;
}

}  // namespace

std::string OutputPath::refusal(const std::string& what, const std::string& path, const std::vector<Input>& inputs) {
    if (path.empty()) return what + " is an empty path; give one";
    if (path.rfind("--", 0) == 0) return what + " " + path + " is an option, not a path; give one";
    for (const Input& input : inputs) {
        if (!input.path.empty() && samePlace(path, input.path)) {
            return what + " " + path + " is its " + input.what + "; give another";
        }
    }
    return "";
}
