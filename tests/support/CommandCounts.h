#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace support {

// How often one command stands in a list of commands, heard or sent.
inline size_t timesOf(const std::vector<int>& commands, int command) {
    return static_cast<size_t>(std::count(commands.begin(), commands.end(), command));
}

}  // namespace support
