#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The command line of a tool that takes paths alone: "--help" prints its usage to standard
// output (0); an unknown option, a path too many or too few is named in one line before the
// usage on standard error (2).
class PathArguments {
public:
    PathArguments(std::string tool, std::string usage) : tool_(std::move(tool)), usage_(std::move(usage)) {}

    // The `count` paths, or the status the tool ends with; `missing` says what too few lack.
    std::optional<int> read(int argc, char** argv, std::size_t count, const std::string& missing,
                            std::vector<std::string>& paths) const;
    // Names what is wrong before the usage; the status a refused command line ends with.
    int refuse(const std::string& wrong) const;

private:
    std::string tool_;
    std::string usage_;
};
