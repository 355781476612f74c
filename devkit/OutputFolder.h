#pragma once

#include <string>

// A folder a command was told to write into. It may be there already, or be the one folder
// missing under one that is: only that last folder is made, so that a mistyped path makes
// nothing anywhere else.
class OutputFolder {
public:
    // Empty when the folder is there (made now if need be), else what is wrong with it.
    static std::string prepare(const std::string& folder);
    // The same for the folder of a file to write: empty, or "its folder <folder>: <why>".
    static std::string prepareFor(const std::string& file);
};
