#pragma once

#include <string>

class RowData;

// The line a reader writes for a row its table lacks: one form for every reader and table,
// so that a run's log can be searched for them all:
// "<reader>: missing table row <id> in <TABLE>" and, when given, "; <what follows>".
// `tableFile` is the table's file name (DataFileNames.h).
void logMissingRow(const std::string& reader, const char* tableFile, long long id, const std::string& effect = "");

// `row` as it came, after that line when it is null and `id` names a row (is above 0): for a
// reader whose table must hold the row. Texts are taken as pointers so that a row found costs no string.
RowData* rowOrLog(RowData* row, const char* reader, const char* tableFile, long long id, const char* effect = "");
