#include "Utils/Crypto/MD5Checksum.h"

#include <openssl/evp.h>

#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace {

// Large reads keep a patch's checksum at the digest's own speed.
constexpr size_t kReadBlock = 1u << 20;

}  // namespace

void MD5Checksum::ContextDeleter::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

MD5Checksum::MD5Checksum() : mContext(EVP_MD_CTX_new()) { mFailed = !start(); }

MD5Checksum::~MD5Checksum() = default;

bool MD5Checksum::start() {
    if (mContext != nullptr && EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr) == 1) return true;
    engine::log("MD5Checksum: the library gives no MD5 digest");
    return false;
}

std::string MD5Checksum::GetMD5OfString(std::string text) {
    MD5Checksum digest;
    digest.Update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
    return digest.Final();
}

std::string MD5Checksum::GetMD5(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::string();
    // The blocks are read straight into ours: the stream's buffer would only copy them.
    std::setvbuf(file, nullptr, _IONBF, 0);
    MD5Checksum digest;
    std::vector<unsigned char> block(kReadBlock);
    size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        digest.Update(block.data(), static_cast<unsigned int>(got));
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string() : digest.Final();
}

void MD5Checksum::Update(const unsigned char* input, unsigned int length) {
    if (mFailed || length == 0) return;
    mFailed = EVP_DigestUpdate(mContext.get(), input, length) != 1;
}

std::string MD5Checksum::Final() {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const bool finished = !mFailed && EVP_DigestFinal_ex(mContext.get(), bytes, &size) == 1 && size == 16;
    mFailed = !start();
    if (!finished) return std::string();

    static const char kHex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (unsigned int i = 0; i < size; ++i) {
        out[2 * i] = kHex[bytes[i] >> 4];
        out[2 * i + 1] = kHex[bytes[i] & 0xf];
    }
    return out;
}
