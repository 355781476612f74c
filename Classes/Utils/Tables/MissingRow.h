#pragma once

#include <string>

// The line a reader writes for a row its table lacks: one form for every reader and table,
// so that a run's log can be searched for them all:
// "<reader>: missing table row <id> in <TABLE>" and, when given, "; <what follows>".
// `tableFile` is the table's file name (DataFileNames.h).
void logMissingRow(const std::string& reader, const char* tableFile, long long id, const std::string& effect = "");
