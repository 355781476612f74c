// The envelope decipher on arbitrary bytes: no read or write outside either buffer, and a
// result only for well-formed envelopes, always zero-terminated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Utils/Crypto/TEACrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    static unsigned int key[4] = {0x5eed1e55u, 0x0ddba11u, 0xc0ffee00u, 0x1badb002u};
    TEACrypt tea;
    tea.setKey(key);
    // An exact-size copy, so a read past the input is caught.
    char* input = new char[size ? size : 1];
    std::memcpy(input, data, size);
    const bool ok = tea.decrypt(input, static_cast<unsigned int>(size));
    const bool wellFormed = size >= 1 && (size - 1) % 8 == 0 && data[0] < 8 && (data[0] == 0 || size > 1);
    if (ok != wellFormed) std::abort();
    if (ok) {
        const size_t expected = size - 1 - (data[0] ? 8 : 0) + data[0];
        if (static_cast<size_t>(tea.getBufferSize()) != expected || tea.getBuffer()[expected] != '\0') std::abort();
        // Enciphering the result again gives the same envelope back, padding bytes aside.
        const std::string plain(tea.getBuffer(), expected);
        tea.encrypt(plain.data(), static_cast<unsigned int>(plain.size()));
        if (static_cast<size_t>(tea.getBufferSize()) != size) std::abort();
    } else if (tea.getBuffer() != nullptr || tea.getBufferSize() != 0) {
        std::abort();
    }
    delete[] input;
    return 0;
}
