#include "TableTextCheck.h"

#include <map>
#include <vector>

#include "Utils/Tables/DataTable.h"
#include "Utils/Text/LeadingNumber.h"

namespace {

// The offset of the first byte that is no part of a well-formed UTF-8 sequence; npos when
// there is none.
size_t firstNonUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        unsigned int point = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = lead <= 0xEF ? 3 : 0;
            point = lead & 0x0F;
        } else if (lead >= 0xC2) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0x80) {
            length = 0;
        }
        if (length == 0 || i + length > text.size()) return i;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past the last plane.
        if ((length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
            (length == 4 && (point < 0x10000 || point > 0x10FFFF))) {
            return i;
        }
        i += length;
    }
    return std::string::npos;
}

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
    const size_t bad = firstNonUtf8(line);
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

}  // namespace

bool checkTableText(const std::string& csv, std::string& error) {
    if (csv.empty()) {
        error = "the text is empty: a table needs its header line";
        return false;
    }
    size_t start = 0;
    int number = 0;
    int idColumn = -1;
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
            continue;
        }
        const size_t at = static_cast<size_t>(idColumn);
        if (at >= cells.size() || cells[at].empty() || leading::toInt(cells[at]) < 0) {
            return fail("no id from 0 in column " + std::to_string(at + 1) + "; the game's reader drops the row");
        }
    }
    return true;
}
