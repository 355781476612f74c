#include "Utils/Crypto/TEACrypt.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/Log.h"

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr unsigned int kBlock = 8;

// The envelope size must fit the int size field, header byte and padding included.
constexpr unsigned int kMaxPlainLength = static_cast<unsigned int>(INT_MAX) - 2 * kBlock;

inline void encipher(uint32_t& l, uint32_t& r, const uint32_t* k, int loop) {
    const uint32_t k0 = k[0], k1 = k[1], k2 = k[2], k3 = k[3];
    uint32_t sum = 0;
    for (int i = 0; i < loop; ++i) {
        sum += kDelta;
        l += ((r << 4) + k0) ^ (r + sum) ^ ((r >> 5) + k1);
        r += ((l << 4) + k2) ^ (l + sum) ^ ((l >> 5) + k3);
    }
}

inline void decipher(uint32_t& l, uint32_t& r, const uint32_t* k, int loop) {
    const uint32_t k0 = k[0], k1 = k[1], k2 = k[2], k3 = k[3];
    uint32_t sum = kDelta * static_cast<uint32_t>(loop);
    for (int i = 0; i < loop; ++i) {
        r -= ((l << 4) + k2) ^ (l + sum) ^ ((l >> 5) + k3);
        l -= ((r << 4) + k0) ^ (r + sum) ^ ((r >> 5) + k1);
        sum -= kDelta;
    }
}

// Blocks are enciphered each on its own, so several go through the rounds side by side:
// one block's rounds wait on each other, several fill the processor's vector units.
constexpr unsigned int kLanes = 16;

// Four lanes of 32 bits, as both compilers we build with give them (SSE on x86, NEON on
// ARM); the lanes are a few of them side by side.
using Quad = uint32_t __attribute__((vector_size(16)));
constexpr unsigned int kQuads = kLanes / 4;

// The first `Quads` quads of the lanes; a group of fewer blocks runs only the quads it fills.
template <unsigned int Quads>
inline void toQuads(const uint32_t (&lanes)[kLanes], Quad (&quads)[kQuads]) {
    for (unsigned int q = 0; q < Quads; ++q) {
        quads[q] = Quad{lanes[4 * q], lanes[4 * q + 1], lanes[4 * q + 2], lanes[4 * q + 3]};
    }
}

template <unsigned int Quads>
inline void fromQuads(const Quad (&quads)[kQuads], uint32_t (&lanes)[kLanes]) {
    for (unsigned int q = 0; q < Quads; ++q) {
        for (unsigned int j = 0; j < 4; ++j) lanes[4 * q + j] = quads[q][j];
    }
}

template <unsigned int Quads>
inline void encipherQuads(uint32_t (&left)[kLanes], uint32_t (&right)[kLanes], const uint32_t* k, int loop) {
    const uint32_t k0 = k[0], k1 = k[1], k2 = k[2], k3 = k[3];
    Quad l[kQuads], r[kQuads];
    toQuads<Quads>(left, l);
    toQuads<Quads>(right, r);
    uint32_t sum = 0;
    for (int i = 0; i < loop; ++i) {
        sum += kDelta;
        for (unsigned int q = 0; q < Quads; ++q) l[q] += ((r[q] << 4) + k0) ^ (r[q] + sum) ^ ((r[q] >> 5) + k1);
        for (unsigned int q = 0; q < Quads; ++q) r[q] += ((l[q] << 4) + k2) ^ (l[q] + sum) ^ ((l[q] >> 5) + k3);
    }
    fromQuads<Quads>(l, left);
    fromQuads<Quads>(r, right);
}

template <unsigned int Quads>
inline void decipherQuads(uint32_t (&left)[kLanes], uint32_t (&right)[kLanes], const uint32_t* k, int loop) {
    const uint32_t k0 = k[0], k1 = k[1], k2 = k[2], k3 = k[3];
    Quad l[kQuads], r[kQuads];
    toQuads<Quads>(left, l);
    toQuads<Quads>(right, r);
    uint32_t sum = kDelta * static_cast<uint32_t>(loop);
    for (int i = 0; i < loop; ++i) {
        for (unsigned int q = 0; q < Quads; ++q) r[q] -= ((l[q] << 4) + k2) ^ (l[q] + sum) ^ ((l[q] >> 5) + k3);
        for (unsigned int q = 0; q < Quads; ++q) l[q] -= ((r[q] << 4) + k0) ^ (r[q] + sum) ^ ((r[q] >> 5) + k1);
        sum -= kDelta;
    }
    fromQuads<Quads>(l, left);
    fromQuads<Quads>(r, right);
}

inline void encipherLanes(uint32_t (&left)[kLanes], uint32_t (&right)[kLanes], const uint32_t* k, int loop,
                          unsigned int blocks) {
    switch ((blocks + 3) / 4) {
        case 1: encipherQuads<1>(left, right, k, loop); break;
        case 2: encipherQuads<2>(left, right, k, loop); break;
        case 3: encipherQuads<3>(left, right, k, loop); break;
        default: encipherQuads<kQuads>(left, right, k, loop); break;
    }
}

inline void decipherLanes(uint32_t (&left)[kLanes], uint32_t (&right)[kLanes], const uint32_t* k, int loop,
                          unsigned int blocks) {
    switch ((blocks + 3) / 4) {
        case 1: decipherQuads<1>(left, right, k, loop); break;
        case 2: decipherQuads<2>(left, right, k, loop); break;
        case 3: decipherQuads<3>(left, right, k, loop); break;
        default: decipherQuads<kQuads>(left, right, k, loop); break;
    }
}

inline uint32_t loadWord(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

inline void storeWord(uint32_t w, char* p) {
    auto* b = reinterpret_cast<unsigned char*>(p);
    b[0] = static_cast<unsigned char>(w >> 24);
    b[1] = static_cast<unsigned char>(w >> 16);
    b[2] = static_cast<unsigned char>(w >> 8);
    b[3] = static_cast<unsigned char>(w);
}

}  // namespace

TEACrypt::TEACrypt() : mKey{0, 0, 0, 0}, mBuffer(nullptr), mBufferSize(0), mLoop(32), mKeyVersion(0) {}

TEACrypt::~TEACrypt() { clear(); }

void TEACrypt::setKey(unsigned int* key) {
    for (int i = 0; i < 4; ++i) mKey[i] = key[i];
    ++mKeyVersion;
}

void TEACrypt::setLoop(int loop) {
    mLoop = loop;
    ++mKeyVersion;
}

std::unique_ptr<char[]> TEACrypt::release() {
    std::unique_ptr<char[]> buffer(mBuffer);
    mBuffer = nullptr;
    mBufferSize = 0;
    return buffer;
}

void TEACrypt::clear() {
    delete[] mBuffer;
    mBuffer = nullptr;
    mBufferSize = 0;
}

unsigned int TEACrypt::envelopeSize(unsigned int length) {
    if (length > kMaxPlainLength) return 0;
    const unsigned int tail = length % kBlock;
    return 1 + length - tail + (tail > 0 ? kBlock : 0);
}

void TEACrypt::encrypt(const char* data, unsigned int length) {
    clear();
    if (length > kMaxPlainLength || (length > 0 && data == nullptr)) {
        engine::log("TEACrypt::encrypt: refused %u bytes", length);
        return;
    }
    const unsigned int size = envelopeSize(length);
    mBuffer = new char[size];
    mBufferSize = static_cast<int>(size);
    encryptInto(data, length, mBuffer);
}

void TEACrypt::encryptInto(const char* data, unsigned int length, char* out) const {
    const unsigned int tail = length % kBlock;
    const unsigned int whole = length - tail;
    out[0] = static_cast<char>(tail);

    for (unsigned int p = 0; p < whole; p += kLanes * kBlock) {
        const unsigned int blocks = std::min(kLanes, (whole - p) / kBlock);
        uint32_t l[kLanes] = {}, r[kLanes] = {};
        for (unsigned int j = 0; j < blocks; ++j) {
            l[j] = loadWord(data + p + j * kBlock);
            r[j] = loadWord(data + p + j * kBlock + 4);
        }
        encipherLanes(l, r, mKey, mLoop, blocks);
        for (unsigned int j = 0; j < blocks; ++j) {
            storeWord(l[j], out + 1 + p + j * kBlock);
            storeWord(r[j], out + 5 + p + j * kBlock);
        }
    }
    if (tail > 0) {
        char block[kBlock] = {};
        std::memcpy(block, data + whole, tail);
        uint32_t l = loadWord(block), r = loadWord(block + 4);
        encipher(l, r, mKey, mLoop);
        storeWord(l, out + 1 + whole);
        storeWord(r, out + 5 + whole);
    }
}

bool TEACrypt::decrypt(const char* data, unsigned int length) {
    clear();
    if (data == nullptr || length == 0 || (length - 1) % kBlock != 0) return false;
    const unsigned int tail = static_cast<unsigned char>(data[0]);
    if (tail >= kBlock || (tail > 0 && length == 1)) return false;

    const unsigned int whole = length - 1 - (tail > 0 ? kBlock : 0);
    const unsigned int size = whole + tail;
    mBuffer = new char[size + 1]();
    mBufferSize = static_cast<int>(size);

    for (unsigned int p = 0; p < whole; p += kLanes * kBlock) {
        const unsigned int blocks = std::min(kLanes, (whole - p) / kBlock);
        uint32_t l[kLanes] = {}, r[kLanes] = {};
        for (unsigned int j = 0; j < blocks; ++j) {
            l[j] = loadWord(data + 1 + p + j * kBlock);
            r[j] = loadWord(data + 5 + p + j * kBlock);
        }
        decipherLanes(l, r, mKey, mLoop, blocks);
        for (unsigned int j = 0; j < blocks; ++j) {
            storeWord(l[j], mBuffer + p + j * kBlock);
            storeWord(r[j], mBuffer + p + j * kBlock + 4);
        }
    }
    if (tail > 0) {
        char block[kBlock];
        std::memcpy(block, data + 1 + whole, kBlock);
        decrypt(block);
        std::memcpy(mBuffer + whole, block, tail);
    }
    return true;
}

void TEACrypt::encrypt(char* block) {
    uint32_t l = loadWord(block), r = loadWord(block + 4);
    encipher(l, r, mKey, mLoop);
    uint32ToChar(l, r, block);
}

void TEACrypt::decrypt(char* block) {
    uint32_t l = loadWord(block), r = loadWord(block + 4);
    decipher(l, r, mKey, mLoop);
    uint32ToChar(l, r, block);
}

void TEACrypt::encrypt(unsigned int* v, unsigned int* k) {
    uint32_t l = v[0], r = v[1];
    encipher(l, r, k, mLoop);
    v[0] = l;
    v[1] = r;
}

void TEACrypt::decrypt(unsigned int* v, unsigned int* k) {
    uint32_t l = v[0], r = v[1];
    decipher(l, r, k, mLoop);
    v[0] = l;
    v[1] = r;
}

unsigned int TEACrypt::charToUint32(char a, char b, char c, char d) {
    const char bytes[4] = {a, b, c, d};
    return loadWord(bytes);
}

void TEACrypt::uint32ToChar(unsigned int left, unsigned int right, char* out) {
    storeWord(left, out);
    storeWord(right, out + 4);
}
