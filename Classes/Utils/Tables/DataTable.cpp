#include "Utils/Tables/DataTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/Utf8Check.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

using RunEnds = std::array<bool, 256>;

// The characters that end a run of plain ones.
constexpr RunEnds runEndsFor(char separator) {
    RunEnds ends{};
    for (const char c : {separator, '"', '\\', '\r', '\n', '\0'}) ends[static_cast<unsigned char>(c)] = true;
    return ends;
}

constexpr RunEnds kCommaRunEnds = runEndsFor(',');

// Never 0, which a column that has read no table holds.
uint64_t nextLayout() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

const RunEnds& runEnds(char separator) {
    if (separator == ',') return kCommaRunEnds;
    thread_local RunEnds ends;
    ends = runEndsFor(separator);
    return ends;
}

// Takes the characters from `i` (that one whatever it is) up to the first that `stops`
// or the end, moving them down to `write` when the text before has shrunk; returns
// where it stopped. Split in place, most runs are where they belong already.
template <typename Stops>
size_t takeRun(const char* text, size_t i, size_t length, char*& write, Stops stops) {
    size_t end = i + 1;
    if (write == text + i) {
        while (end < length && !stops(text[end])) ++end;
        write += end - i;
    } else {
        *write++ = text[i];
        while (end < length && !stops(text[end])) *write++ = text[end++];
    }
    return end;
}

// The header names the row key: one of its comma-separated names, trimmed of spaces, is
// "id". The header ends at its line feed, or at a carriage return before it.
bool namesTheIdColumn(const char* header, const char* feed) {
    const char* end = std::find(header, feed, '\r');
    for (const char* name = header;; ++name) {
        const char* comma = std::find(name, end, ',');
        const char* from = name;
        const char* to = comma;
        while (from < to && *from == ' ') ++from;
        while (to > from && to[-1] == ' ') --to;
        if (std::string_view(from, static_cast<size_t>(to - from)) == "id") return true;
        if (comma == end) return false;
        name = comma;
    }
}

// Whether the text starts as a table does: a header line of UTF-8 that ends in a line feed,
// with no control byte before it but the tab and the carriage return, and that names the
// "id" column. Of 2,000,000 random 4 KiB buffers (what another key deciphers a table into)
// none passes; a line of text alone let 13,540 through (0.68 %), 7,948 of them an empty
// first line.
bool startsAsTable(const char* text, size_t length) {
    const char* feed = std::find(text, text + length, '\n');
    if (feed == text + length) return false;
    const bool control = std::any_of(text, feed, [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\r';
    });
    return !control &&
           utf8::firstMalformed(std::string_view(text, static_cast<size_t>(feed - text))) == std::string_view::npos &&
           namesTheIdColumn(text, feed);
}

}  // namespace

size_t splitCsvLine(const char* text, size_t length, char separator, char*& out, const char* base,
                    std::vector<uint32_t>& starts) {
    // Unescaping only shortens, and each separator leaves room for its cell's zero byte,
    // so writing never overtakes reading and `out` may be `text` itself.
    char* cell = out;
    char* write = out;
    starts.push_back(static_cast<uint32_t>(cell - base));
    const auto endCell = [&] {
        *write = '\0';
        cell = ++write;
    };
    const RunEnds& ends = runEnds(separator);
    bool quoted = false;
    size_t i = 0;
    while (i < length) {
        const char c = text[i];
        if (c == '\0' || c == '\n') break;
        if (quoted) {
            if (c != '"') {
                // Everything up to the closing quote is taken as it is.
                i = takeRun(text, i, length, write, [](char d) { return d == '"' || d == '\0' || d == '\n'; });
            } else if (i + 1 < length && text[i + 1] == '"') {
                *write++ = '"';
                i += 2;
            } else {
                quoted = false;
                ++i;
            }
            continue;
        }
        if (c == '"' && write == cell) {
            quoted = true;
        } else if (c == separator) {
            endCell();
            starts.push_back(static_cast<uint32_t>(cell - base));
        } else if (c == '\r') {
            break;
        } else if (c == '\\') {
            if (i + 1 < length && text[i + 1] == 'n') {
                *write++ = '\n';
                ++i;
            }
        } else {
            // A run of plain characters in one copy.
            i = takeRun(text, i, length, write, [&ends](char d) { return ends[static_cast<unsigned char>(d)]; });
            continue;
        }
        ++i;
    }
    // Found before the last cell's zero byte may take the line feed's place.
    size_t next = 0;
    if (i < length && text[i] == '\n') {
        next = i + 1;
    } else if (i < length) {
        const char* feed = static_cast<const char*>(std::memchr(text + i, '\n', length - i));
        if (feed != nullptr) next = static_cast<size_t>(feed - text) + 1;
    }
    endCell();
    out = write;
    return next;
}

void csvline_populate(std::vector<std::string>& cells, const std::string& line, char separator) {
    cells.clear();
    std::string text(line.size() + 1, '\0');
    std::vector<uint32_t> starts;
    char* end = &text[0];
    splitCsvLine(line.data(), line.size(), separator, end, text.data(), starts);
    starts.push_back(static_cast<uint32_t>(end - text.data()));
    for (size_t i = 0; i + 1 < starts.size(); ++i) cells.emplace_back(text, starts[i], starts[i + 1] - starts[i] - 1);
}

DataTable::DataTable()
    : mLayout(nextLayout()),
      mIdColumn(-1),
      mTextSize(0),
      mTextCapacity(0),
      mLoaded(false),
      mFailed(false),
      mFailedAttempt{0, 0},
      mCipher(nullptr) {}

void DataTable::init(const char* fileName, TEACrypt* cipher) {
    mFileName = fileName != nullptr ? fileName : "";
    mCipher = cipher;
    mFailed = false;
}

DataTable::Attempt DataTable::currentAttempt() const {
    return {engine::FileUtils::getInstance()->lookupGeneration(), mCipher != nullptr ? mCipher->keyVersion() : 0};
}

void DataTable::loadFile() {
    if (mLoaded) return;
    // A missing table is looked up once per item of a list: search the disk again only
    // when a hot update or a new key could change the outcome.
    const Attempt attempt = currentAttempt();
    if (mFailed && attempt == mFailedAttempt) return;
    mLoaded = readFile();
    mFailed = !mLoaded;
    mFailedAttempt = attempt;
}

bool DataTable::readFile() {
    const std::string bytes = engine::FileUtils::getInstance()->getDataFromFile("Data/" + mFileName);
    if (bytes.empty() || mCipher == nullptr) {
        engine::log("!!error, data null");
        return false;
    }
    if (!mCipher->decrypt(bytes.data(), static_cast<unsigned int>(bytes.size()))) {
        engine::log("DataTable: %s is not an enciphered table", mFileName.c_str());
        return false;
    }
    // A zero byte ends the text.
    const size_t length = std::strlen(mCipher->getBuffer());
    // Under another key the envelope opens all the same, into bytes of no text: said once
    // here, where every later line would blame the text.
    if (!startsAsTable(mCipher->getBuffer(), length)) {
        engine::log("DataTable: %s does not decipher under the \"tableKey\" given: no header line of text "
                    "naming the \"id\" column comes out (a key other than the one it was written with?)",
                    mFileName.c_str());
        mCipher->clear();
        return false;
    }
    size_t base = 0;
    if (mTextSize == 0) {
        // The plain text becomes the cells' storage, split in place.
        mText = mCipher->release();
        mTextSize = mTextCapacity = length + 1;
    } else {
        base = appendText(mCipher->getBuffer(), length + 1);
        mCipher->clear();
    }
    parseText(base, length);
    return true;
}

void DataTable::parseText(size_t base, size_t length) {
    char* text = mText.get() + base;
    size_t start = 0;
    bool sized = false;
    while (start < length) {
        const uint32_t first = static_cast<uint32_t>(mCellStarts.size());
        char* written = text + start;
        const size_t line = splitCsvLine(text + start, length - start, ',', written, mText.get(), mCellStarts);
        if (line == 0) {
            // Shipped files end with a line feed; an unterminated last line is not a row.
            mCellStarts.resize(first);
            engine::log("DataTable: %s: last line has no line feed, not read", mFileName.c_str());
            break;
        }
        mCellStarts.push_back(static_cast<uint32_t>(written - mText.get()));
        const uint32_t count = static_cast<uint32_t>(mCellStarts.size()) - first - 1;
        if (start == 0) {
            std::vector<std::string> names;
            for (uint32_t i = 0; i < count; ++i) names.emplace_back(cellText(first, i));
            mCellStarts.resize(first);
            setTableHead(names);
        } else {
            addRow(first, count);
            if (!sized) {
                // Rows of a table are alike: the first sizes the cell index for the rest.
                const size_t rows = (length - start) / line;
                mCellStarts.reserve(mCellStarts.size() + rows * (count + 1));
                mIndex.reserve(mIndex.size() + rows);
                sized = true;
            }
        }
        start += line;
    }
    mIndex.order();
}

void DataTable::reset() {
    mIndex.clear();
    mRows.reset();
    mColumns.clear();
    mLayout = nextLayout();
    mIdColumn = -1;
    mCellStarts.clear();
    mText.reset();
    mTextSize = mTextCapacity = 0;
    mLoaded = false;
    mFailed = false;
}

RowData* DataTable::searchDataById(int id) {
    if (!mLoaded) loadFile();
    mIndex.order();
    TableRows::Row* row = mIndex.first(id);
    return row != nullptr ? &row->second : nullptr;
}

const TableRows& DataTable::getTableData() {
    loadFile();
    mIndex.order();
    return mIndex;
}

int DataTable::getFieldIndex(std::string name) const {
    const auto found = mColumns.find(name);
    return found != mColumns.end() ? found->second : -1;
}

void DataTable::setTableHead(std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        mColumns.emplace(strim(cells[i]), static_cast<int>(i));
    }
    mLayout = nextLayout();
    mIdColumn = getFieldIndex("id");
}

uint32_t DataTable::storeCells(std::vector<std::string>& cells) {
    const uint32_t first = static_cast<uint32_t>(mCellStarts.size());
    for (const std::string& text : cells) mCellStarts.push_back(appendText(text.c_str(), text.size() + 1));
    mCellStarts.push_back(static_cast<uint32_t>(mTextSize));
    cells.clear();
    return first;
}

uint32_t DataTable::appendText(const char* text, size_t size) {
    if (mTextSize + size > mTextCapacity) {
        // Rows hold offsets, not pointers, so the storage may move as it grows.
        mTextCapacity = std::max(mTextSize + size, mTextCapacity * 2);
        std::unique_ptr<char[]> grown(new char[mTextCapacity]);
        if (mTextSize > 0) std::memcpy(grown.get(), mText.get(), mTextSize);
        mText = std::move(grown);
    }
    std::memcpy(mText.get() + mTextSize, text, size);
    const uint32_t offset = static_cast<uint32_t>(mTextSize);
    mTextSize += size;
    return offset;
}

void DataTable::addRowData(std::vector<std::string>& cells) {
    const uint32_t count = static_cast<uint32_t>(cells.size());
    addRow(storeCells(cells), count);
}

void DataTable::addRow(uint32_t firstCell, uint32_t cellCount) {
    int key = -1;
    if (mIdColumn < 0 || static_cast<uint32_t>(mIdColumn) >= cellCount) {
        engine::log("Not Found Field id");
    } else {
        const std::string_view id = cellText(firstCell, static_cast<uint32_t>(mIdColumn));
        if (!id.empty()) key = leading::toInt(id.data());
    }
    if (key < 0) {
        // A dropped row's cells are the last ones stored.
        mCellStarts.resize(firstCell);
        return;
    }
    if (!mRows) mRows = std::make_unique<std::deque<TableRows::Row>>();
    mIndex.add(mRows->emplace_back(key, RowData(this, firstCell, cellCount)));
}
std::string& DataTable::strim(std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    const size_t last = text.find_last_not_of(' ');
    text.erase(last + 1);
    text.erase(0, first);
    return text;
}
