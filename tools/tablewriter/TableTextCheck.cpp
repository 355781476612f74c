#include "TableTextCheck.h"

#include <map>
#include <vector>

#include "Utils/Tables/DataTable.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/Utf8Check.h"

namespace {

// The cells of one line as written: quoted cells with doubled quotes inside, the
// backslash-n escape outside them, and everything else as it stands. False with the reason
// for a quote that does not end its cell on the line.
bool cellsAsWritten(const std::string& line, std::vector<std::string>& cells, std::string& why) {
    cells.assign(1, std::string());
    size_t i = 0;
    while (i < line.size()) {
        std::string& cell = cells.back();
        if (line[i] == '"' && cell.empty()) {
            size_t close = ++i;
            for (;; ++close) {
                if (close >= line.size()) {
                    why = "a quote that does not end on its line";
                    return false;
                }
                if (line[close] != '"') continue;
                if (close + 1 < line.size() && line[close + 1] == '"') {
                    ++close;
                    continue;
                }
                break;
            }
            for (size_t k = i; k < close; ++k) {
                cell += line[k];
                if (line[k] == '"') ++k;
            }
            i = close + 1;
            if (i < line.size() && line[i] != ',') {
                why = "text after the quote that closes cell " + std::to_string(cells.size());
                return false;
            }
        } else if (line[i] == ',') {
            cells.emplace_back();
            ++i;
        } else if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            cell += '\n';
            i += 2;
        } else {
            cell += line[i++];
        }
    }
    return true;
}

// A cell as an error line quotes it: its first 40 bytes, never cut inside a character.
std::string shown(const std::string& cell) {
    size_t cut = 40;
    if (cell.size() <= cut) return "\"" + cell + "\"";
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + cell.substr(0, cut) + "...\"";
}

// Why the game's reader does not read the line as written; empty when it does.
std::string lineProblem(const std::string& line, std::vector<std::string>& cells) {
    const size_t bad = utf8::firstMalformed(line);
    if (bad != std::string::npos) return "bytes that are no UTF-8 (from byte " + std::to_string(bad + 1) + ")";
    const size_t zero = line.find('\0');
    if (zero != std::string::npos) {
        return "a zero byte (byte " + std::to_string(zero + 1) + "), where the game's reader stops reading";
    }
    std::string why;
    if (!cellsAsWritten(line, cells, why)) return why;
    std::vector<std::string> read;
    csvline_populate(read, line, ',');
    for (size_t i = 0; i < cells.size() || i < read.size(); ++i) {
        if (i >= cells.size() || i >= read.size() || cells[i] != read[i]) {
            return "the game's reader reads cell " + std::to_string(i + 1) + " as " +
                   (i < read.size() ? shown(read[i]) : "nothing") + ", where the text has " +
                   (i < cells.size() ? shown(cells[i]) : "nothing");
        }
    }
    return std::string();
}

// The largest id a row's "id" read as a long keeps: the reader reads it through a double.
const char* const kLargestId = "9007199254740992";

// Why an id cell is not the decimal form of a number from 0 to kLargestId, which the reader
// keys the row by; empty when it is. Ids above an int's range are kept: a table of them is
// read whole, each row's "id" as a long.
std::string idProblem(const std::string& id) {
    if (id.empty()) return "is empty; the game's reader drops the row";
    const int read = leading::toInt(id);
    if (read < 0) return shown(id) + " is negative; the game's reader drops the row";
    const bool digits = id.find_first_not_of("0123456789") == std::string::npos && (id == "0" || id[0] != '0');
    if (!digits) {
        return shown(id) + " is not a whole number from 0 in digits alone; the game's reader keys the row under " +
               std::to_string(read);
    }
    const std::string largest = kLargestId;
    if (id.size() > largest.size() || (id.size() == largest.size() && id > largest)) {
        return shown(id) + " is beyond the ids from 0 to " + largest +
               " that the game's reader reads whole (a row's \"id\" goes through a double)";
    }
    return std::string();
}

}  // namespace

bool checkTableText(const std::string& csv, std::string& error) {
    if (csv.empty()) {
        error = "the text is empty: a table needs its header line";
        return false;
    }
    if (csv.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        error = "line 1: begins with a byte-order mark, which the game's reader keeps in the first column's name; "
                "save the file without it";
        return false;
    }
    size_t start = 0;
    int number = 0;
    int idColumn = -1;
    size_t width = 0;
    // Each id and the line that gave it first.
    std::map<std::string, int> ids;
    while (start < csv.size()) {
        ++number;
        const size_t feed = csv.find('\n', start);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (feed == std::string::npos) return fail("no line feed at its end; the game's reader drops such a last line");
        std::string line = csv.substr(start, feed - start);
        start = feed + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) return fail("a blank line, which the game's reader takes for a row without an id");
        std::vector<std::string> cells;
        const std::string why = lineProblem(line, cells);
        if (!why.empty()) return fail(why);
        if (number == 1) {
            std::map<std::string, size_t> columns;
            for (size_t i = 0; i < cells.size(); ++i) {
                const auto taken = columns.emplace(DataTable::strim(cells[i]), i);
                if (!taken.second) {
                    return fail("columns " + std::to_string(taken.first->second + 1) + " and " +
                                std::to_string(i + 1) + " are both " + shown(cells[i]) +
                                "; the game's reader finds only the first");
                }
            }
            const auto id = columns.find("id");
            if (id == columns.end()) return fail("no \"id\" column, by which the game's reader keys the rows");
            idColumn = static_cast<int>(id->second);
            width = cells.size();
            continue;
        }
        if (cells.size() != width) {
            return fail(std::to_string(cells.size()) + " cells where the header names " + std::to_string(width));
        }
        const std::string& id = cells[static_cast<size_t>(idColumn)];
        const std::string badId = idProblem(id);
        if (!badId.empty()) return fail("the id in column " + std::to_string(idColumn + 1) + " " + badId);
        const auto first = ids.emplace(id, number);
        if (!first.second) {
            return fail("id " + id + " is the id of line " + std::to_string(first.first->second) +
                        " too; the game's lookup finds only the first");
        }
    }
    return true;
}
