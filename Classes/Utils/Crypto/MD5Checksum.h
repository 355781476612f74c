#pragma once

#include <cstdint>
#include <string>

// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
class MD5Checksum {
public:
    MD5Checksum();
    virtual ~MD5Checksum() = default;

    static std::string GetMD5OfString(std::string text);
    // Empty text when the file cannot be opened.
    static std::string GetMD5(const std::string& path);

    void Update(const unsigned char* input, unsigned int length);
    // Finishes the digest and starts a new one.
    std::string Final();

private:
    void start();
    void transform(const unsigned char* block);

    unsigned char mBuffer[64];
    uint32_t mCount[2];
    uint32_t mState[4];
};
