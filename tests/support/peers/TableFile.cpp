/*
 * Enciphers a table's CSV text with TEA and writes the result to a file in binary mode.
 */
#include "support/peers/TableFile.h"

#include <fstream>

#include "Utils/Crypto/TEACrypt.h"

namespace support {

std::string encipherTable(const std::string& csv, const TableKey& key) {
    unsigned int words[4] = {key[0], key[1], key[2], key[3]};
    TEACrypt cipher;
    cipher.setKey(words);
    cipher.encrypt(csv.data(), static_cast<unsigned int>(csv.size()));
    // The size is passed explicitly because enciphered bytes may include zeros.
    return std::string(cipher.getBuffer(), static_cast<size_t>(cipher.getBufferSize()));
}

bool writeTableFile(const std::string& path, const std::string& csv, const TableKey& key) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string bytes = encipherTable(csv, key);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first lets a failure to write buffered bytes show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace support
