// A package server's answer is outside input: its status and header lines are judged
// without a fault, and only an answer that fits the resume is ever taken as it is.
#include "UpgradeModule/Package/PackageAnswer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // Byte 0: where the transfer asked from (0, a small or a large offset); bytes 1-2: the status.
    const long long offsets[] = {0, 300, 1LL << 40, 16 * 1024};
    const long long askedFrom = offsets[data[0] % 4];
    const long status = static_cast<long>((data[1] << 8 | data[2]) % 1000);
    PackageAnswer answer(askedFrom);
    const std::string headers(reinterpret_cast<const char*>(data) + 3, size - 3);
    for (size_t start = 0; start <= headers.size();) {
        size_t end = headers.find('\n', start);
        if (end == std::string::npos) end = headers.size();
        answer.readHeaderLine(headers.substr(start, end - start + 1));
        start = end + 1;
    }
    const PackageAnswer::Use use = answer.judge(status);
    const bool appendsAsItIs = use == PackageAnswer::Use::Append;
    if (appendsAsItIs && askedFrom == 0 && status != 200) __builtin_trap();
    if (appendsAsItIs && askedFrom > 0 && (status != 206 || answer.rangeStart() != askedFrom)) __builtin_trap();
    if (use == PackageAnswer::Use::StartOver && (askedFrom == 0 || status != 200)) __builtin_trap();
    return 0;
}
