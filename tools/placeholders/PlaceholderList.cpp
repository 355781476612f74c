#include "PlaceholderList.h"

#include <set>
#include <sstream>

#include "engine/PictureHeader.h"

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A side in digits only, so "12px" or "1e3" are no sizes.
std::optional<int> side(const std::string& word) {
    if (word.empty() || word.size() > 5 || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(word);
    if (value <= 0 || value > engine::kMaxPictureSide) return std::nullopt;
    return value;
}

// What is wrong with one line's words; empty when nothing.
std::string parseLine(const std::vector<std::string>& words, Placeholder& out) {
    if (words.size() != 3) return "wants \"<path> <width> <height>\"";
    const std::string& path = words[0];
    if (path.front() == '/' || path.find("..") != std::string::npos) return "the path leaves the resource folder";
    if (!endsWith(path, ".png") && !endsWith(path, ".jpg")) return "the path ends in neither .png nor .jpg";
    const std::optional<int> width = side(words[1]);
    const std::optional<int> height = side(words[2]);
    if (!width || !height) {
        return "a side is no whole number from 1 to " + std::to_string(engine::kMaxPictureSide);
    }
    out = {path, *width, *height};
    return "";
}

}  // namespace

std::optional<std::vector<Placeholder>> readPlaceholderList(const std::string& text, std::string& error) {
    std::vector<Placeholder> list;
    std::set<std::string> paths;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) words.push_back(word);
        if (words.empty()) continue;
        Placeholder placeholder;
        std::string wrong = parseLine(words, placeholder);
        if (wrong.empty() && !paths.insert(placeholder.path).second) wrong = "names " + placeholder.path + " again";
        if (!wrong.empty()) {
            error = "line " + std::to_string(number) + ": " + wrong;
            return std::nullopt;
        }
        list.push_back(placeholder);
    }
    return list;
}
