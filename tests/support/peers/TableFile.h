#pragma once

#include <array>
#include <cstdint>
#include <string>

// Writes data-table files as the game reads them: the CSV text in one TEA envelope.
namespace support {

using TableKey = std::array<uint32_t, 4>;

// The ".d" bytes of a table's CSV text under `key`.
std::string encipherTable(const std::string& csv, const TableKey& key);

// Writes them to `path`, in a folder that is there; false when the file cannot be written.
bool writeTableFile(const std::string& path, const std::string& csv, const TableKey& key);

}  // namespace support
