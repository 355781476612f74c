#pragma once

#include <string>
#include <vector>

// A path a command was told to write to, checked before anything is read or written: an
// empty one, an option taken for its value, or one of the command's own inputs would be
// written over, or written somewhere nobody meant.
class OutputPath {
public:
    struct Input {
        std::string what;  // as the refusal names it: "CSV file", "game script"
        std::string path;
    };
    // Empty when `path` may be written; else one line, naming it as `what` ("the table
    // file", "--log") and saying what is wrong with it.
    // An input is matched by any road to it (a link, "./", "..").
    static std::string refusal(const std::string& what, const std::string& path, const std::vector<Input>& inputs);
    // True when `path` is `folder` or lies anywhere under it, by any road to either.
    static bool within(const std::string& path, const std::string& folder);
    // The same for a file to write, which a folder already there cannot be.
    static std::string fileRefusal(const std::string& what, const std::string& path, const std::vector<Input>& inputs);
};
