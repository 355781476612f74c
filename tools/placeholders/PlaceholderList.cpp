/*
 * Turns the text of a placeholder list into the pictures it names, or into one error that starts
 * with a line number. The work runs in two stages: each line is first split, expanded and checked
 * by itself, then the results of all lines are merged into one list without repeated paths. Tables
 * are reached only through the callback the caller passes in. The helpers hand failure back as
 * text, where an empty string means success, and the first failure ends the whole read.
 */
#include "PlaceholderList.h"

#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "Utils/Tables/DataTable.h"
#include "engine/PictureHeader.h"

namespace {

// More pictures than any list of a sample world needs: a range past it is a slip.
constexpr int kMostOfARange = 1000;
// A range's numbers are ids, which the game reads as 32-bit whole numbers: nine digits
// always fit.
constexpr size_t kMostIdDigits = 9;
// Both the alpha of a line that gives none and the largest alpha a line may give.
constexpr int kOpaque = 255;

// The text must be longer than the ending, so a bare ".png" with no name before it does not count.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// An empty word is refused too, so "{-5}" or "{3-}" fails as a range before std::stoi could throw
// on nothing.
bool digitsOnly(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number from `least` to `most` in digits only, so "12px" or "1e3" are none; no more
// digits than `most` has.
std::optional<int> wholeIn(const std::string& word, int least, int most) {
    // The length is tested before std::stoi, which throws on a number too big for an int. With a
    // `most` of 255, "0255" is refused for its four digits, while "007" passes and reads as 7.
    if (!digitsOnly(word) || word.size() > std::to_string(most).size()) return std::nullopt;
    const int value = std::stoi(word);
    if (value < least || value > most) return std::nullopt;
    return value;
}

// The words "{...}" stands for; empty with `wrong` saying why when it stands for nothing it may.
std::vector<std::string> choices(const std::string& inside, const TableText& tables, std::string& wrong) {
    std::vector<std::string> words;
    // A dash decides for a range before a dot is looked for, so a table or column name with a dash
    // in it cannot be reached from a list.
    const size_t dash = inside.find('-');
    if (dash != std::string::npos) {
        const std::string from = inside.substr(0, dash);
        const std::string to = inside.substr(dash + 1);
        for (const std::string* end : {&from, &to}) {
            if (digitsOnly(*end) && end->size() > kMostIdDigits) {
                wrong = "{" + inside + "} has a number of " + std::to_string(end->size()) +
                        " digits; a range's numbers have at most " + std::to_string(kMostIdDigits);
                return words;
            }
        }
        // The order matters: std::stoi runs only once both ends are known to be one to nine
        // digits. Ends may be equal, giving one number, but not descending.
        if (!digitsOnly(from) || !digitsOnly(to) || std::stoi(to) < std::stoi(from) ||
            std::stoi(to) - std::stoi(from) >= kMostOfARange) {
            wrong = "{" + inside + "} is no range of fewer than " + std::to_string(kMostOfARange) + " numbers";
            return words;
        }
        // Numbers are written anew, without leading zeros: "{03-05}" gives 3, 4 and 5.
        for (int n = std::stoi(from); n <= std::stoi(to); ++n) words.push_back(std::to_string(n));
        return words;
    }
    const size_t dot = inside.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == inside.size()) {
        wrong = "{" + inside + "} is neither a range nor a TABLE.column";
        return words;
    }
    const std::string table = inside.substr(0, dot);
    const std::string column = inside.substr(dot + 1);
    const std::optional<std::string> text = tables(table);
    if (!text) {
        wrong = "no sample table " + table;
        return words;
    }
    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> cells;
    csvline_populate(cells, line, ',');
    size_t index = 0;
    while (index < cells.size() && DataTable::strim(cells[index]) != column) ++index;
    if (index == cells.size()) {
        wrong = "the table " + table + " has no column " + column;
        return words;
    }
    // Repeated cells count once, and words keep the order of their first appearance in the table.
    // A row too short to reach the column is skipped.
    std::set<std::string> seen;
    while (std::getline(lines, line)) {
        csvline_populate(cells, line, ',');
        if (index >= cells.size()) continue;
        const std::string cell = DataTable::strim(cells[index]);
        if (!cell.empty() && cell != "-1" && seen.insert(cell).second) words.push_back(cell);
    }
    return words;
}

// Every path a path with braces names; empty with `wrong` saying why for a brace it cannot read.
std::vector<std::string> expanded(const std::string& path, const TableText& tables, std::string& wrong) {
    const size_t open = path.find('{');
    if (open == std::string::npos) return {path};
    const size_t close = path.find('}', open);
    if (close == std::string::npos) {
        wrong = "a \"{\" without its \"}\"";
        return {};
    }
    // Only the first brace is handled here; the text after it goes through the recursion below.
    // Words from a table are put in as they are, so a brace inside a cell is not expanded.
    const std::vector<std::string> words = choices(path.substr(open + 1, close - open - 1), tables, wrong);
    if (!wrong.empty()) return {};
    std::vector<std::string> paths;
    // The first brace varies fastest: "a{1-2}b{3-4}.png" gives a1b3, a2b3, a1b4, a2b4. If the rest
    // fails, it comes back empty with `wrong` set, so this loop adds nothing and the reason
    // reaches the caller.
    for (const std::string& rest : expanded(path.substr(close + 1), tables, wrong)) {
        for (const std::string& word : words) paths.push_back(path.substr(0, open) + word + rest);
    }
    return paths;
}

// What is wrong with one path; empty when nothing.
std::string checkPath(const std::string& path, int alpha) {
    // Runs on expanded paths, so a table cell that brings in ".." is caught as well.
    if (path.front() == '/' || path.find("..") != std::string::npos) return "the path leaves the resource folder";
    if (!endsWith(path, ".png") && !endsWith(path, ".jpg")) return "the path ends in neither .png nor .jpg";
    if (alpha != kOpaque && endsWith(path, ".jpg")) return "a JPEG has no alpha";
    return "";
}

// What is wrong with one line's words; empty when nothing.
std::string parseLine(const std::vector<std::string>& words, const TableText& tables, std::vector<Placeholder>& out) {
    if (words.size() != 3 && (words.size() != 5 || words[3] != "alpha")) {
        return "wants \"<path> <width> <height>\", maybe followed by \"alpha <0-255>\"";
    }
    const std::optional<int> width = wholeIn(words[1], 1, engine::kMaxPictureSide);
    const std::optional<int> height = wholeIn(words[2], 1, engine::kMaxPictureSide);
    if (!width || !height) {
        return "a side is no whole number from 1 to " + std::to_string(engine::kMaxPictureSide);
    }
    const std::optional<int> alpha = words.size() == 5 ? wholeIn(words[4], 0, kOpaque) : std::optional<int>(kOpaque);
    if (!alpha) return "an alpha is no whole number from 0 to " + std::to_string(kOpaque);
    std::string wrong;
    // When the expansion fails there are no paths, the loop is skipped and the final return passes
    // its reason on. Pictures added before a later path fails stay in `out`, which the caller then
    // discards.
    for (const std::string& path : expanded(words[0], tables, wrong)) {
        wrong = checkPath(path, *alpha);
        if (!wrong.empty()) return wrong;
        out.push_back({path, *width, *height, *alpha});
    }
    return wrong;
}

}  // namespace

// A text of nothing but blank lines and comments gives an empty list, not a failure.
std::optional<std::vector<Placeholder>> readPlaceholderList(const std::string& text, const TableText& tables,
                                                            std::string& error) {
    struct Line {
        int number;
        bool braces;
        std::vector<Placeholder> pictures;
    };
    // Every line is parsed before any is merged, because a line of one picture takes precedence
    // even when it stands below the line with braces.
    std::vector<Line> read;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) words.push_back(word);
        if (words.empty()) continue;
        Line parsed{number, words[0].find('{') != std::string::npos, {}};
        const std::string wrong = parseLine(words, tables, parsed.pictures);
        if (!wrong.empty()) {
            error = "line " + std::to_string(number) + ": " + wrong;
            return std::nullopt;
        }
        read.push_back(std::move(parsed));
    }
    // A line of one picture gives its size to a picture braces name too; two tables may name
    // one picture, at one size and alpha.
    std::vector<Placeholder> list;
    std::map<std::string, std::tuple<int, int, int>> sizes;
    std::set<std::string> single;
    // Lines without braces go first. Given "a/{3-4}.png 20 20" and "a/3.png 10 10", the first pass
    // records a/3.png at 10 by 10; the second skips it and adds only a/4.png at 20 by 20. The list
    // therefore holds the single pictures before the expanded ones.
    for (const bool braces : {false, true}) {
        for (const Line& parsed : read) {
            if (parsed.braces != braces) continue;
            for (const Placeholder& picture : parsed.pictures) {
                if (braces && single.count(picture.path) != 0) continue;
                const auto look = std::make_tuple(picture.width, picture.height, picture.alpha);
                // The first line to name a path fixes its look. A later one in the same pass must
                // agree in width, height and alpha, and then adds nothing; otherwise the error
                // names the later line.
                const auto [at, added] = sizes.emplace(picture.path, look);
                if (added) {
                    list.push_back(picture);
                    if (!braces) single.insert(picture.path);
                } else if (at->second != look) {
                    error = "line " + std::to_string(parsed.number) + ": gives " + picture.path +
                            " another size or alpha";
                    return std::nullopt;
                }
            }
        }
    }
    return list;
}
