#pragma once

#include <memory>
#include <string>

struct evp_md_ctx_st;

// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits, computed by libcrypto.
class MD5Checksum {
public:
    MD5Checksum();
    MD5Checksum(const MD5Checksum&) = delete;
    MD5Checksum& operator=(const MD5Checksum&) = delete;
    virtual ~MD5Checksum();

    static std::string GetMD5OfString(std::string text);
    // Empty text when the file cannot be opened or read.
    static std::string GetMD5(const std::string& path);

    void Update(const unsigned char* input, unsigned int length);
    // Finishes the digest and starts a new one; empty text when the library failed.
    std::string Final();

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const;
    };

    // False (logged) when the library cannot give an MD5 digest.
    bool start();

    std::unique_ptr<evp_md_ctx_st, ContextDeleter> mContext;
    bool mFailed = false;
};
