// Envelope throughput of TEACrypt on 1 MiB against a plain loop of the same cipher.
#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchmarkRatio.h"
#include "Utils/Crypto/TEACrypt.h"

namespace {

// A multiple of 8, so the reference loop enciphers all of it, as 131,072 blocks, and leaves no
// tail.
constexpr size_t kSize = 1 << 20;
unsigned int kKey[4] = {0x243f6a88u, 0x85a308d3u, 0x13198a2eu, 0x03707344u};

std::string plainBytes() {
    std::string bytes(kSize, '\0');
    // Bits 24 to 31 of the product become the byte, which gives varied but repeatable input: i = 1
    // yields 0x9E, i = 2 yields 0x3C.
    for (size_t i = 0; i < kSize; ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 24);
    return bytes;
}

// The reference: TEA over the buffer in place, big-endian words, no envelope, no allocation.
void referenceEncipher(unsigned char* data, size_t size, const unsigned int* k) {
    // A tail shorter than 8 bytes would be left as it is.
    for (size_t p = 0; p + 8 <= size; p += 8) {
        unsigned char* b = data + p;
        uint32_t l = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
        uint32_t r = (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | b[7];
        uint32_t sum = 0;
        for (int i = 0; i < 32; ++i) {
            sum += 0x9E3779B9u;
            l += ((r << 4) + k[0]) ^ (r + sum) ^ ((r >> 5) + k[1]);
            // This half mixes in the `l` just updated above, so the two statements cannot be
            // swapped or run side by side.
            r += ((l << 4) + k[2]) ^ (l + sum) ^ ((l >> 5) + k[3]);
        }
        b[0] = uint8_t(l >> 24), b[1] = uint8_t(l >> 16), b[2] = uint8_t(l >> 8), b[3] = uint8_t(l);
        b[4] = uint8_t(r >> 24), b[5] = uint8_t(r >> 16), b[6] = uint8_t(r >> 8), b[7] = uint8_t(r);
    }
}

void ReferenceLoop(benchmark::State& state) {
    std::string bytes = plainBytes();
    for (auto _ : state) {
        // Each pass enciphers the output of the last one. The work does not depend on the data, so
        // the buffer need not be refilled.
        referenceEncipher(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), kKey);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void EnvelopeEncrypt(benchmark::State& state) {
    const std::string bytes = plainBytes();
    TEACrypt tea;
    tea.setKey(kKey);
    for (auto _ : state) {
        tea.encrypt(bytes.data(), static_cast<unsigned int>(bytes.size()));
        benchmark::DoNotOptimize(tea.getBuffer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void EnvelopeDecrypt(benchmark::State& state) {
    TEACrypt tea;
    tea.setKey(kKey);
    const std::string bytes = plainBytes();
    tea.encrypt(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // Copied out because decrypt() hands back its result through the same getBuffer().
    const std::string envelope(tea.getBuffer(), static_cast<size_t>(tea.getBufferSize()));
    for (auto _ : state) {
        tea.decrypt(envelope.data(), static_cast<unsigned int>(envelope.size()));
        benchmark::DoNotOptimize(tea.getBuffer());
    }
    // Counts the plain megabyte and not the envelope's size, so the rate compares with the other
    // two.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

// The function names double as the benchmark names that main() passes to printRatio(), so a rename
// has to be made in both places.
BENCHMARK(ReferenceLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(EnvelopeEncrypt)->Unit(benchmark::kMillisecond);
BENCHMARK(EnvelopeDecrypt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Throughput ratios: reference time over envelope time.
    reporter.printRatio("TEA encrypt throughput vs reference loop", "ReferenceLoop", "EnvelopeEncrypt", ">= 4");
    // The reference only enciphers, so decryption is measured against enciphering too. A ratio of
    // 4 means a decrypt takes a quarter of the loop's time.
    reporter.printRatio("TEA decrypt throughput vs reference loop", "ReferenceLoop", "EnvelopeDecrypt", ">= 4");
    benchmark::Shutdown();
    return 0;
}
