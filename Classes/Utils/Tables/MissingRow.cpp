#include "Utils/Tables/MissingRow.h"

#include "engine/Log.h"

void logMissingRow(const std::string& reader, const char* tableFile, long long id, const std::string& effect) {
    std::string table = tableFile;
    const size_t extension = table.rfind('.');
    if (extension != std::string::npos) table.erase(extension);
    engine::log("%s: missing table row %lld in %s%s%s", reader.c_str(), id, table.c_str(), effect.empty() ? "" : "; ",
                effect.c_str());
}

RowData* rowOrLog(RowData* row, const char* reader, const char* tableFile, long long id, const char* effect) {
    // An id of 0 or less is how callers say "none": no row was asked for.
    if (row == nullptr && id > 0) logMissingRow(reader, tableFile, id, effect);
    return row;
}
