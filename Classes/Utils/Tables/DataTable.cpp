#include "Utils/Tables/DataTable.h"

#include <cstring>

#include "Utils/Crypto/TEACrypt.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

void csvline_populate(std::vector<std::string>& cells, const std::string& line, char separator) {
    cells.clear();
    std::string cell;
    bool quoted = false;
    const char* text = line.data();
    const size_t length = line.size();
    size_t i = 0;
    while (i < length) {
        const char c = text[i];
        if (c == '\0') break;
        if (quoted) {
            if (c != '"') {
                // Everything up to the closing quote is taken as it is.
                size_t end = i + 1;
                while (end < length && text[end] != '"' && text[end] != '\0') ++end;
                cell.append(text + i, end - i);
                i = end;
            } else if (i + 1 < length && text[i + 1] == '"') {
                cell.push_back('"');
                i += 2;
            } else {
                quoted = false;
                ++i;
            }
            continue;
        }
        if (c == '"' && cell.empty()) {
            quoted = true;
        } else if (c == separator) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            break;
        } else if (c == '\\') {
            if (i + 1 < length && text[i + 1] == 'n') {
                cell.push_back('\n');
                ++i;
            }
        } else {
            // A run of plain characters in one append.
            size_t end = i + 1;
            while (end < length) {
                const char d = text[end];
                if (d == separator || d == '"' || d == '\\' || d == '\r' || d == '\n' || d == '\0') break;
                ++end;
            }
            cell.append(text + i, end - i);
            i = end;
            continue;
        }
        ++i;
    }
    cells.push_back(std::move(cell));
}

DataTable::DataTable() : mLoaded(false), mFailed(false), mFailedAttempt{0, 0}, mCipher(nullptr) {}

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
    const char* text = mCipher->getBuffer();
    // A zero byte ends the text.
    parseText(text, std::strlen(text));
    mCipher->clear();
    return true;
}

void DataTable::parseText(const char* text, size_t length) {
    std::vector<std::string> cells;
    std::string line;
    bool header = true;
    size_t start = 0;
    while (start < length) {
        const char* feed = static_cast<const char*>(std::memchr(text + start, '\n', length - start));
        if (feed == nullptr) {
            // Shipped files end with a line feed; an unterminated last line is not a row.
            engine::log("DataTable: %s: last line has no line feed, not read", mFileName.c_str());
            break;
        }
        const size_t end = static_cast<size_t>(feed - text);
        line.assign(text + start, end - start);
        // Rows take their cells away, so each needs room of its own.
        cells.reserve(mColumns.size());
        csvline_populate(cells, line, ',');
        if (header) {
            setTableHead(cells);
            header = false;
        } else {
            addRowData(cells);
        }
        start = end + 1;
    }
}

void DataTable::reset() {
    mRows.clear();
    mColumns.clear();
    mLoaded = false;
    mFailed = false;
}

RowData* DataTable::searchDataById(int id) {
    loadFile();
    const auto found = mRows.lower_bound(id);
    if (found == mRows.end() || found->first != id) return nullptr;
    return &found->second;
}

std::multimap<int, RowData>& DataTable::getTableData() {
    loadFile();
    return mRows;
}

int DataTable::getFieldIndex(std::string name) const {
    const auto found = mColumns.find(name);
    return found != mColumns.end() ? found->second : -1;
}

void DataTable::setTableHead(std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        mColumns.emplace(strim(cells[i]), static_cast<int>(i));
    }
}

void DataTable::addRowData(std::vector<std::string>& cells) {
    RowData row(this);
    row.setData(cells);
    const int id = row.getIntData("id");
    // A multimap puts an equal id after those already there, so file order is kept.
    if (id >= 0) mRows.emplace(id, std::move(row));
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
